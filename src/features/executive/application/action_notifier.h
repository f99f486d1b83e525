#pragma once

#include "../../../core/state/providers.h"
#include "../../../global/exception/service_result.h"

#include <QCoroTask>

#include <optional>

namespace solvanta {

// An action state without a value: data (also the initial state), loading, or an error with the
// APIException of the last failed call. The session start, completion and resume notifiers share it.
template<class Self>
class ActionNotifier : public state::NotifierOf<Self, state::AsyncValue<state::Unit>>
{
public:
    using State = state::AsyncValue<state::Unit>;

    [[nodiscard]] const std::optional<APIException> &lastError() const { return m_lastError; }

protected:
    State build() override { return State::data(state::Unit{}); }

    // Sets loading, then starts the call, awaits it and publishes its outcome. The notifier keeps
    // itself alive meanwhile, so a request outliving its screen still ends in a state.
    template<class Call>
    QCoro::Task<> run(Call call)
    {
        auto self = this->keepSelf(static_cast<Self *>(this));
        this->setState(State::loading());
        const auto result = co_await call();
        if (const APIException *error = result.exception()) {
            m_lastError = *error;
            this->setState(State::error(state::AsyncError{error->toString()}));
        } else {
            m_lastError.reset();
            this->setState(State::data(state::Unit{}));
        }
    }

private:
    std::optional<APIException> m_lastError;
};

} // namespace solvanta
