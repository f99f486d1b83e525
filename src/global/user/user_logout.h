#pragma once

#include <QString>

class QQuickItem;

namespace solvanta::state {
class ProviderContainer;
}

namespace solvanta {

// The sign-out with its confirmation over `screen`: "Yes" clears the stored user and, once it is
// gone, replaces the whole stack with the user type screen (which takes the dialog with it).
// Sends nothing to the service. The drawer and the dashboard ask "Logout", the profile "LOGOUT".
void userLogout(QQuickItem *screen, const QString &title = QStringLiteral("Logout"));

} // namespace solvanta
