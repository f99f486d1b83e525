#pragma once

#include "features/profile/application/change_password_state.h"
#include "global/action/action_notifier.h"

namespace solvanta {

class ChangePasswordNotifier : public ActionNotifier<ChangePasswordNotifier, ChangePasswordState>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("Can not changed password");

    // Sends both passwords for the signed-in user; the loaded state holds the service's message.
    QCoro::Task<> changePassword(const QString &currentPassword, const QString &newPassword);
};

extern const state::NotifierProvider<ChangePasswordNotifier> changePasswordPod;

} // namespace solvanta
