#pragma once

// A request of the test's own through the client under test, for checks that something did NOT
// go out: the client sends in order, so once this one is answered whatever the client was asked
// to send before it has reached the server too. Every test server answers it at once and leaves
// it out of its record (TestServer, roundTripPath).

#include "global/api_client/http_client.h"
#include "test_server.h"

#include <QCoroTask>
#include <QTest>

#include <memory>

namespace solvanta::test {

[[nodiscard]] inline bool roundTrip(HttpClient &client, int timeoutMs = 10000)
{
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<CompletedResponse> call, std::shared_ptr<bool> out) -> QCoro::Task<> {
        const CompletedResponse response = co_await std::move(call);
        *out = response.statusCode == 200;
    }(client.get(QString::fromLatin1(roundTripPath)), done);
    return QTest::qWaitFor([&] { return *done; }, timeoutMs);
}

} // namespace solvanta::test
