#pragma once

#include <QString>

class QQuickItem;

namespace solvanta {

// The sign-out with its confirmation over `screen`: "Yes" signs out (UserSession::logout), which
// tells the service, clears the stored user and leaves only the user type screen (which takes the
// dialog with it). The drawer and the dashboard ask "Logout", the profile "LOGOUT".
void userLogout(QQuickItem *screen, const QString &title = QStringLiteral("Logout"));

} // namespace solvanta
