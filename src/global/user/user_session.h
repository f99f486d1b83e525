#pragma once

#include "core/state/providers.h"
#include "global/api_client/session_credentials.h"
#include "global/user/user_model.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

namespace solvanta {

// The signed-in user's session with the service: the token every request carries, the way out
// (the service told, then the stored user cleared) and what follows when the service ends it.
// The user is shown as signed out only once the stored record is gone.
class UserSession : public QObject, public SessionCredentials
{
    Q_OBJECT

public:
    static inline const QString endedMessage = QStringLiteral("Your session has ended. Please sign in again.");

    explicit UserSession(state::ProviderContainer &container);

    [[nodiscard]] QString accessToken() const override;
    // Ends the signed-in session once, however many requests the service refused with its token.
    void refused(const QString &token) override;

    // Tells the service (waiting at most 3 s, whatever it answers), clears the stored user and
    // leaves only the user type screen. Nothing when signed out; else why the user is still
    // signed in ("Could not sign out: …").
    QCoro::Task<std::optional<QString>> signOut();
    // "Logout": signs out, or says in the snack bar why not.
    QCoro::Task<> logout();
    // The lock's check signed in again: the record takes the answer's session and the one before
    // is ended at the service.
    void renew(const UserModel &answer);

    [[nodiscard]] static QString failureText(const QString &reason);

Q_SIGNALS:
    // The stored user is gone and the user type screen is all that is left.
    void signedOut();

private:
    void endedByService(const QString &token);
    // Clears the stored user and leaves for the user type screen; why not, when it failed.
    std::optional<QString> leave();
    // Tells the service the session is over, once; the answer is nobody's concern.
    QCoro::Task<> endAtService(QString token) const;

    state::ProviderContainer &m_container;
    // The session being signed out here: the service refusing it is no news.
    QString m_leaving;
    // The ended session whose stored user could not be cleared, already told.
    QString m_failureShown;
};

extern const state::Provider<std::shared_ptr<UserSession>> userSessionProvider;

} // namespace solvanta
