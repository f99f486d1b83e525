#include "global/user/user_session.h"

#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/api_client/http_client.h"
#include "global/api_client/http_client_provider.h"
#include "global/user/user_notifier.h"
#include "utils/constants/durations.h"
#include "utils/extensions/app_snack_bar.h"

#include <QPointer>

#include <coroutine>
#include <utility>

namespace solvanta {

const state::Provider<std::shared_ptr<UserSession>> userSessionProvider{
    QStringLiteral("userSessionProvider"),
    [](const state::Ref &ref) { return std::make_shared<UserSession>(ref.container()); }, false};

namespace {

// Settled once, by whichever of several racing parties comes first; resumes its one waiter then.
class FirstToSettle
{
public:
    void settle()
    {
        if (std::exchange(m_settled, true))
            return;
        if (m_waiter)
            std::exchange(m_waiter, {}).resume();
    }

    // Awaiters are copied on their way into the coroutine: they share the one gate.
    struct Awaiter {
        std::shared_ptr<FirstToSettle> gate;
        bool await_ready() const noexcept { return gate->m_settled; }
        void await_suspend(std::coroutine_handle<> waiter) const { gate->m_waiter = waiter; }
        void await_resume() const noexcept {}
    };

private:
    bool m_settled = false;
    std::coroutine_handle<> m_waiter;
};

QCoro::Task<> settleWhenDone(QCoro::Task<> work, std::shared_ptr<FirstToSettle> gate)
{
    co_await std::move(work);
    gate->settle();
}

} // namespace

UserSession::UserSession(state::ProviderContainer &container) : m_container(container) {}

QString UserSession::failureText(const QString &reason)
{
    return QStringLiteral("Could not sign out: ") + reason;
}

QString UserSession::accessToken() const
{
    const std::optional<UserModel> user = m_container.read(userProvider);
    return user ? user->accessToken : QString();
}

void UserSession::refused(const QString &token)
{
    // After the refused answer has reached its caller, so that its screen is gone by the time
    // the next refusal of the same session comes back.
    QMetaObject::invokeMethod(
        this, [this, token] { endedByService(token); }, Qt::QueuedConnection);
}

void UserSession::endedByService(const QString &token)
{
    // A session signed out here, or one already replaced by another sign-in, is no news.
    if (token.isEmpty() || token == m_leaving || token != accessToken())
        return;
    const auto snackBar = m_container.read(snackBarProvider);
    if (const std::optional<QString> failure = leave()) {
        if (std::exchange(m_failureShown, token) != token)
            snackBar->show(*failure);
        return;
    }
    // The refused requests' own errors are not worth reading after this one.
    snackBar->clear();
    snackBar->show(endedMessage);
}

QCoro::Task<std::optional<QString>> UserSession::signOut()
{
    QPointer<UserSession> self(this);
    if (const QString token = accessToken(); !token.isEmpty()) {
        m_leaving = token;
        auto gate = std::make_shared<FirstToSettle>();
        settleWhenDone(endAtService(token), gate);
        TimerHandle wait = m_container.time().singleShot(Durations::signOutWait, [gate] { gate->settle(); });
        // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await expressions.
        const FirstToSettle::Awaiter settled{gate};
        co_await settled;
        wait.cancel();
        if (!self)
            co_return std::nullopt;
    }
    co_return leave();
}

QCoro::Task<> UserSession::logout()
{
    QPointer<UserSession> self(this);
    const std::optional<QString> failure = co_await signOut();
    if (self && failure)
        m_container.read(snackBarProvider)->show(*failure);
}

void UserSession::renew(const UserModel &answer)
{
    const auto users = m_container.notifier(userProvider);
    const std::optional<UserModel> stored = users->getUser();
    if (!stored || stored->accessToken == answer.accessToken)
        return;
    // Whichever session is not kept is ended rather than left open at the service.
    if (users->saveUser(stored->copyWith({.accessToken = answer.accessToken})))
        endAtService(stored->accessToken);
    else
        endAtService(answer.accessToken);
}

std::optional<QString> UserSession::leave()
{
    const auto users = m_container.notifier(userProvider);
    if (!users->clearUser())
        return failureText(users->storeError());
    m_container.read(appRouterProvider)->replaceAll(UserTypeRouteArgs{});
    Q_EMIT signedOut();
    return std::nullopt;
}

QCoro::Task<> UserSession::endAtService(QString token) const
{
    if (token.isEmpty())
        co_return;
    ServiceRequest request = ServiceRequest::postQuery(QStringLiteral("/SignOut"), {});
    request.accessToken = token;
    request.mayRetry = false;
    // The client is held while its request runs.
    const std::shared_ptr<HttpClient> client = m_container.read(httpClientProvider);
    const CompletedResponse answered = co_await client->send(std::move(request));
    Q_UNUSED(answered);
}

} // namespace solvanta
