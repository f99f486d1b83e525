/*
 * Decides on retries and waits for them. Only socket failures are retried, and only while
 * retriesDone is below maxRetries. Each accepted retry first shows the toast, then sleeps on the
 * TimeSource.
 */
#include "global/api_client/retry_policy.h"

#include "core/time/time_source.h"
#include "global/helper/toaster.h"
#include "utils/constants/durations.h"

namespace solvanta {

bool RetryPolicy::shouldRetry(const ServiceFailure &failure, int retriesDone)
{
    return retriesDone < maxRetries && failure.isSocketFailure();
}

std::chrono::milliseconds RetryPolicy::delayBefore(int retry)
{
    // Retry 0 waits firstRetryWait; every later retry waits secondRetryWait.
    return retry == 0 ? Durations::firstRetryWait : Durations::secondRetryWait;
}

QCoro::Task<bool> RetryPolicy::retryAfter(const ServiceFailure &failure, int retriesDone) const
{
    if (!shouldRetry(failure, retriesDone))
        co_return false;
    if (m_toaster)
        m_toaster->show(QStringLiteral("Something is wrong"));
    co_await m_time.sleep(delayBefore(retriesDone));
    co_return true;
}

} // namespace solvanta
