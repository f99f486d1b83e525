/*
 * Runs the change-password form: three password fields with their validators, and a button model
 * that follows the notifier. submit refuses until attach has run, then checks the busy flag, every
 * field rule, and whether new and confirm match before asking the notifier for the change. When
 * the action reports loaded, changed shows the service's message and signs the user out.
 */
#include "features/profile/presentation/screen/change_password_screen_model.h"

#include "features/profile/application/change_password_notifier.h"
#include "global/helper/toaster.h"
#include "global/user/user_session.h"
#include "utils/constants/form_validators.h"
#include "utils/extensions/app_warning_bar.h"

namespace solvanta {

ChangePasswordScreenModel::ChangePasswordScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_current(new PasswordField(FormValidators::requiredWithMessage(QStringLiteral("Password is required")), this)),
      m_newPassword(new PasswordField(FormValidators::password(), this)),
      m_confirm(new PasswordField(FormValidators::password(), this)),
      m_changeAction(new ActionButtonModel(this))
{}

void ChangePasswordScreenModel::attach(state::ProviderContainer &container)
{
    // The notifier lives as long as the screen; its outcome only reaches a screen still shown.
    m_changeAction->watch(container, changePasswordPod, screenItem(), {.onLoaded = [this] { changed(); }});
}

bool ChangePasswordScreenModel::submit()
{
    if (!isAttached() || m_changeAction->loading())
        return false;
    // The mismatch check runs only after the field rules pass, so the warning bar never appears
    // alongside field errors.
    if (!FormField::validateAll({m_current, m_newPassword, m_confirm}) || !isValidated())
        return false;
    container()
        .notifier(changePasswordPod)
        ->changePassword(m_current->text().trimmed(), m_newPassword->text().trimmed());
    return true;
}

bool ChangePasswordScreenModel::isValidated()
{
    if (m_newPassword->text() == m_confirm->text())
        return true;
    container().read(warningBarProvider)->show(mismatchMessage);
    return false;
}

void ChangePasswordScreenModel::changed()
{
    auto &c = container();
    const auto state = c.read(changePasswordPod);
    // The toast needs the state to hold a loaded value; the logout below runs on every onLoaded
    // call regardless.
    if (const ChangePasswordState *data = state.value(); data && data->isLoaded())
        c.read(toasterProvider)->show(data->loaded().message);
    // A changed password ends the session on this device.
    c.read(userSessionProvider)->logout();
}

} // namespace solvanta
