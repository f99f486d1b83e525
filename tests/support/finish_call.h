#pragma once

#include <QCoroTask>
#include <QTest>

#include <optional>

namespace solvanta::testing {

// A service call run to its end (a result without an empty state cannot go through QCoro::waitFor).
template<class T>
std::optional<T> finish(QCoro::Task<T> task)
{
    std::optional<T> out;
    auto run = [](QCoro::Task<T> call, std::optional<T> &into) -> QCoro::Task<> { into = co_await std::move(call); };
    auto running = run(std::move(task), out);
    if (!QTest::qWaitFor([&] { return out.has_value(); }, 30000))
        qFatal("a service call did not end");
    return out;
}

} // namespace solvanta::testing
