#pragma once

#include "core/state/async_value.h"
#include "global/exception/api_exception.h"

#include <utility>
#include <variant>

namespace solvanta {

// The outcome of a repository call: the parsed record or an APIException.
template<class T>
class ServiceResult
{
public:
    static ServiceResult success(T value) { return ServiceResult(std::in_place_index<0>, std::move(value)); }
    static ServiceResult failure(APIException exception)
    {
        return ServiceResult(std::in_place_index<1>, std::move(exception));
    }

    // Calls exactly one handler and returns what it returns.
    template<class OnSuccess, class OnError>
    decltype(auto) when(OnSuccess &&onSuccess, OnError &&onError) const
    {
        if (m_value.index() == 0)
            return std::forward<OnSuccess>(onSuccess)(std::get<0>(m_value));
        return std::forward<OnError>(onError)(std::get<1>(m_value));
    }

    [[nodiscard]] bool isSuccess() const { return m_value.index() == 0; }
    [[nodiscard]] const T *value() const { return std::get_if<0>(&m_value); }
    [[nodiscard]] const APIException *exception() const { return std::get_if<1>(&m_value); }

    // For list providers: the record, or a failure whose message is the exception's text form.
    [[nodiscard]] state::Outcome<T> toOutcome() const &
    {
        return when([](const T &value) { return state::Outcome<T>::ok(value); },
                    [](const APIException &e) { return state::Outcome<T>::fail(e.toString()); });
    }
    [[nodiscard]] state::Outcome<T> toOutcome() &&
    {
        if (T *v = std::get_if<0>(&m_value))
            return state::Outcome<T>::ok(std::move(*v));
        return state::Outcome<T>::fail(std::get<1>(m_value).toString());
    }

    // The same outcome with the record turned into something else (e.g. a field of it).
    template<class F>
    auto map(F &&convert) const -> ServiceResult<std::decay_t<std::invoke_result_t<F, const T &>>>
    {
        using U = std::decay_t<std::invoke_result_t<F, const T &>>;
        if (const T *v = value())
            return ServiceResult<U>::success(std::forward<F>(convert)(*v));
        return ServiceResult<U>::failure(*exception());
    }

private:
    template<std::size_t I, class V>
    ServiceResult(std::in_place_index_t<I> index, V &&value) : m_value(index, std::forward<V>(value))
    {}

    std::variant<T, APIException> m_value;
};

} // namespace solvanta
