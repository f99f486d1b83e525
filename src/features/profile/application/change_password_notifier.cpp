/*
 * Defines the change-password notifier's provider and its one action. The action runs the
 * repository call through the base class's run and wraps the returned service message in the
 * loaded state.
 */
#include "features/profile/application/change_password_notifier.h"

#include "features/profile/data/repo/profile_repo_pod.h"
#include "global/user/user_notifier.h"

namespace solvanta {

const state::NotifierProvider<ChangePasswordNotifier> changePasswordPod{QStringLiteral("changePasswordPod")};

QCoro::Task<> ChangePasswordNotifier::changePassword(const QString &currentPassword, const QString &newPassword)
{
    // The repository and the user's code and type are read when changePassword is called, and are
    // captured by value with both passwords. user.first goes in as the staff code and user.second
    // as the user type.
    return run([repo = ref().read(profielRepoPod), user = user::codeAndType(ref()), currentPassword,
                newPassword] { return repo->changePassword(currentPassword, newPassword, user.first, user.second); },
               [](const QString &message) { return ChangePasswordLoaded{message}; });
}

} // namespace solvanta
