#pragma once

#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace solvanta::state {

// Equal by operator==, where the type has one.
template<class T>
bool sameValue(const T &a, const T &b)
{
    if constexpr (std::equality_comparable<T>)
        return a == b;
    else
        return false;
}

// The failure of an asynchronous value, carried as the text the user sees.
struct AsyncError {
    QString message;
    [[nodiscard]] QString toString() const { return message; }
    friend bool operator==(const AsyncError &, const AsyncError &) = default;
};

// Loading, data or error, remembering the previous value while a new one loads. The value is
// shared between the states of one load, so that a list of hundreds is never copied on its way.
template<class T>
class AsyncValue
{
public:
    enum class Kind { Loading, Data, Error };
    // What a screen should show for this value (see AsyncDisplay).
    enum class Shown { Loading, Error, Data };

    static AsyncValue loading() { return AsyncValue(Kind::Loading); }
    static AsyncValue data(T value)
    {
        AsyncValue v(Kind::Data);
        v.m_value = std::make_shared<const T>(std::move(value));
        return v;
    }
    static AsyncValue error(const AsyncError &error)
    {
        AsyncValue v(Kind::Error);
        v.m_error = error;
        return v;
    }

    // New data; when it equals the data held, the held value is kept, so that a poll bringing
    // what is shown leaves the same value at the same address.
    [[nodiscard]] AsyncValue withData(T value) const
    {
        if (m_value && sameValue(*m_value, value)) {
            AsyncValue v(Kind::Data);
            v.m_value = m_value;
            return v;
        }
        return data(std::move(value));
    }
    // A new load triggered by invalidation: the previous data or error stays visible.
    [[nodiscard]] AsyncValue asRefreshing() const { return asLoading(true); }
    // A new load because a watched input changed: screens show the loading view.
    [[nodiscard]] AsyncValue asReloading() const { return asLoading(false); }
    // A failed refresh keeps the last data, which stays on screen; a failed reload drops it, since
    // it belonged to the inputs before the change.
    [[nodiscard]] AsyncValue withError(const AsyncError &error) const
    {
        AsyncValue v(Kind::Error);
        if (m_kind != Kind::Loading || m_refresh)
            v.m_value = m_value;
        v.m_error = error;
        return v;
    }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isLoading() const { return m_kind == Kind::Loading; }
    [[nodiscard]] bool hasValue() const { return m_value != nullptr; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] bool isRefreshing() const { return isLoading() && m_refresh && (hasValue() || hasError()); }
    [[nodiscard]] bool isReloading() const { return isLoading() && !m_refresh && (hasValue() || hasError()); }
    [[nodiscard]] const T *value() const { return m_value.get(); }
    // The value itself, for a holder that tells values apart by their address.
    [[nodiscard]] std::shared_ptr<const T> sharedValue() const { return m_value; }
    [[nodiscard]] const AsyncError *error() const { return m_error ? &*m_error : nullptr; }

    // Data, once there is any, stays shown through failed refreshes: the error view is only for
    // nothing to show.
    [[nodiscard]] Shown shown() const
    {
        switch (m_kind) {
        case Kind::Loading:
            if (isRefreshing())
                return hasValue() ? Shown::Data : Shown::Error;
            return Shown::Loading;
        case Kind::Error:
            return hasValue() ? Shown::Data : Shown::Error;
        case Kind::Data:
            break;
        }
        return Shown::Data;
    }

    // The data a screen shows now: present while data or a refresh over data is shown.
    [[nodiscard]] const T *shownData() const { return shown() == Shown::Data ? value() : nullptr; }

private:
    explicit AsyncValue(Kind kind) : m_kind(kind) {}
    AsyncValue asLoading(bool refresh) const
    {
        AsyncValue v(Kind::Loading);
        v.m_value = m_value;
        v.m_error = m_error;
        v.m_refresh = refresh;
        return v;
    }

    Kind m_kind;
    std::shared_ptr<const T> m_value;
    std::optional<AsyncError> m_error;
    bool m_refresh = false;
};

// The outcome of one asynchronous build: a value or an error.
template<class T>
class Outcome
{
public:
    static Outcome ok(T value) { return Outcome(std::move(value)); }
    static Outcome fail(AsyncError error) { return Outcome(std::move(error)); }
    static Outcome fail(const QString &message) { return Outcome(AsyncError{message}); }

    [[nodiscard]] bool isOk() const { return m_value.has_value(); }
    [[nodiscard]] const T &value() const { return *m_value; }
    [[nodiscard]] T takeValue() { return std::move(*m_value); }
    [[nodiscard]] const AsyncError &error() const { return *m_error; }

private:
    explicit Outcome(T value) : m_value(std::move(value)) {}
    explicit Outcome(AsyncError error) : m_error(std::move(error)) {}
    std::optional<T> m_value;
    std::optional<AsyncError> m_error;
};

// A value-less state for action notifiers whose data carries nothing.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
    [[nodiscard]] QString toString() const { return QStringLiteral("null"); }
};

} // namespace solvanta::state
