#pragma once

#include "global/api_client/service_failure.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace solvanta {

class TimeSource;
class Toaster;

// Second link of the chain: another attempt for socket failures only, at most twice,
// after 2 s and then 4 s, with the toast "Something is wrong" at each decision to retry.
class RetryPolicy
{
public:
    static constexpr int maxRetries = 2;

    RetryPolicy(TimeSource &time, std::shared_ptr<Toaster> toaster) : m_time(time), m_toaster(std::move(toaster)) {}

    // `retriesDone` attempts were already repeated. True when the request should go out again;
    // the toast has been shown and the wait is over by then.
    QCoro::Task<bool> retryAfter(const ServiceFailure &failure, int retriesDone) const;

    [[nodiscard]] static bool shouldRetry(const ServiceFailure &failure, int retriesDone);
    [[nodiscard]] static std::chrono::milliseconds delayBefore(int retry);

private:
    TimeSource &m_time;
    std::shared_ptr<Toaster> m_toaster;
};

} // namespace solvanta
