#pragma once

#include "global/api_client/http_client.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace solvanta::test {

// A request started in the background; tests drive the event loop and virtual time until it is done.
class PendingResponse
{
public:
    explicit PendingResponse(QCoro::Task<CompletedResponse> task)
        : m_value(std::make_shared<std::optional<CompletedResponse>>())
    {
        [](QCoro::Task<CompletedResponse> running,
           std::shared_ptr<std::optional<CompletedResponse>> out) -> QCoro::Task<> {
            *out = co_await std::move(running);
        }(std::move(task), m_value);
    }

    [[nodiscard]] bool isDone() const { return m_value->has_value(); }
    [[nodiscard]] const CompletedResponse &get() const { return **m_value; }

private:
    std::shared_ptr<std::optional<CompletedResponse>> m_value;
};

} // namespace solvanta::test
