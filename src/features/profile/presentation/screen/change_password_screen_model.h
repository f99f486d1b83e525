#pragma once

#include "core/state/screen_model.h"
#include "features/profile/presentation/widget/password_field.h"
#include "global/action/action_button_model.h"

namespace solvanta {

// ChangePasswordScreen's state and rules: the three password fields, the mismatch check and the
// change. A success shows the service's message, signs the user out and leaves only the user type
// screen; a failure shows the snack bar.
class ChangePasswordScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::PasswordField *current READ current CONSTANT)
    Q_PROPERTY(solvanta::PasswordField *newPassword READ newPassword CONSTANT)
    Q_PROPERTY(solvanta::PasswordField *confirm READ confirm CONSTANT)
    Q_PROPERTY(solvanta::ActionButtonModel *changeAction READ changeAction CONSTANT)

public:
    static inline const QString mismatchMessage =
        QStringLiteral("Oops! Your new password and confirm password don't match.");

    explicit ChangePasswordScreenModel(QObject *parent = nullptr);

    [[nodiscard]] PasswordField *current() const { return m_current; }
    [[nodiscard]] PasswordField *newPassword() const { return m_newPassword; }
    [[nodiscard]] PasswordField *confirm() const { return m_confirm; }
    [[nodiscard]] ActionButtonModel *changeAction() const { return m_changeAction; }

    // "PASSWORD UPDATE": checks the fields, then that new and confirm match (else the warning bar),
    // then sends the trimmed passwords. The button stays pressable while a change runs, but a press
    // then sends nothing: one request at a time. True when a request was sent.
    Q_INVOKABLE bool submit();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    // New and confirm hold the same text, exactly as typed; shows the warning bar when not.
    bool isValidated();
    void changed();

    PasswordField *m_current;
    PasswordField *m_newPassword;
    PasswordField *m_confirm;
    ActionButtonModel *m_changeAction;
};

} // namespace solvanta
