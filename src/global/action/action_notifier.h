#pragma once

#include "core/state/providers.h"
#include "global/exception/service_result.h"
#include "global/user/user_notifier.h"

#include <QCoroTask>

#include <optional>

namespace solvanta {

// The notifier of one action. Its state is data (the initial variant of `S`, or nothing when `S`
// is Unit), loading while a call runs, then data (the loaded variant) or an error.
//
// The error reads the APIException's text form, unless `Self` declares
// `static inline const QString fallbackMessage`: then it reads the service's message, or that
// fallback when the service gave none (the sign-in family and the password change).
template<class Self, class S = state::Unit>
class ActionNotifier : public state::NotifierOf<Self, state::AsyncValue<S>>
{
public:
    using State = state::AsyncValue<S>;

    // The failure of the last call, for callers that want more than its text.
    [[nodiscard]] const std::optional<APIException> &lastError() const { return m_lastError; }

protected:
    State build() override
    {
        if constexpr (std::is_same_v<S, state::Unit>)
            return State::data(state::Unit{});
        else
            return State::data(S(typename S::InitialVariant{}));
    }

    // Sets loading, awaits `call` (a task of a ServiceResult), then publishes the outcome: on
    // success the data that `loaded` makes of the result (it may first do the action's follow-up,
    // such as storing the signed-in user), on failure the error. The notifier keeps itself alive
    // meanwhile, so a request that outlives its screen still ends in a state.
    template<class Call, class Loaded>
    QCoro::Task<> run(Call call, Loaded loaded)
    {
        auto self = this->keepSelf(static_cast<Self *>(this));
        this->setState(State::loading());
        const auto result = co_await call();
        if (const APIException *error = result.exception()) {
            m_lastError = *error;
            this->setState(State::error(errorOf(*error)));
            co_return;
        }
        m_lastError.reset();
        // A follow-up belongs to a screen that still wants the outcome.
        if (this->mounted())
            this->setState(State::data(loaded(*result.value())));
    }
    // An action whose data carries nothing: Unit, or the state's loaded variant.
    template<class Call>
    QCoro::Task<> run(Call call)
    {
        if constexpr (std::is_same_v<S, state::Unit>)
            return run(std::move(call), [](const auto &) { return state::Unit{}; });
        else
            return run(std::move(call), [](const auto &) { return typename S::LoadedVariant{}; });
    }

    // The call of a staff action: `method` of the repository that `repo` provides, with `args`
    // and then the signed-in user's staff code and type.
    template<class Repo, class Method, class... Args>
    auto asUser(const state::Provider<std::shared_ptr<Repo>> &repo, Method method, Args... args)
    {
        return [repository = this->ref().read(repo), method, args..., user = user::codeAndType(this->ref())] {
            return ((*repository).*method)(args..., user.first, user.second);
        };
    }

private:
    static state::AsyncError errorOf(const APIException &error)
    {
        if constexpr (requires { Self::fallbackMessage; })
            return {error.errorMessage.value_or(Self::fallbackMessage)};
        else
            return {error.toString()};
    }

    std::optional<APIException> m_lastError;
};

// Runs one action of a notifier, keeping the notifier alive until the action has ended.
template<class N, class Method, class... Args>
QCoro::Task<> runNotifier(state::ProviderContainer &container, const state::NotifierProvider<N> &provider,
                          Method method, Args... args)
{
    const state::ProviderSubscription keep = container.listen(provider, [] {});
    const std::shared_ptr<N> notifier = container.notifier(provider);
    co_await ((*notifier).*method)(args...);
}

// runNotifier put off: what a confirmation runs once the user confirms.
template<class N, class Method, class... Args>
auto notifierRun(const state::NotifierProvider<N> &provider, Method method, Args... args)
{
    return [&provider, method, args...](state::ProviderContainer &container) {
        return runNotifier(container, provider, method, args...);
    };
}

} // namespace solvanta
