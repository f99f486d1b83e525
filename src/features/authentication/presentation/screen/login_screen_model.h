#pragma once

#include "core/state/screen_model.h"
#include "global/action/action_button_model.h"
#include "global/form/form_field.h"

namespace solvanta {

// LoginScreen's state and rules: the two fields, the hidden password and the sign-in.
class LoginScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userType READ userType WRITE setUserType NOTIFY userTypeChanged)
    Q_PROPERTY(solvanta::FormField *userName READ userName CONSTANT)
    Q_PROPERTY(solvanta::FormField *password READ password CONSTANT)
    Q_PROPERTY(solvanta::ActionButtonModel *signinAction READ signinAction CONSTANT)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY passwordHiddenChanged)
    Q_PROPERTY(QString passwordToggleIcon READ passwordToggleIcon NOTIFY passwordHiddenChanged)
    Q_PROPERTY(QString passwordToggleName READ passwordToggleName NOTIFY passwordHiddenChanged)

public:
    explicit LoginScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString userType() const { return m_userType; }
    void setUserType(const QString &userType);
    [[nodiscard]] FormField *userName() const { return m_userName; }
    [[nodiscard]] FormField *password() const { return m_password; }
    [[nodiscard]] ActionButtonModel *signinAction() const { return m_signinAction; }
    [[nodiscard]] bool passwordHidden() const { return m_passwordHidden; }
    // The crossed-out eye while the password is hidden, the open eye while it is shown.
    [[nodiscard]] QString passwordToggleIcon() const
    {
        return m_passwordHidden ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
    }
    [[nodiscard]] QString passwordToggleName() const
    {
        return m_passwordHidden ? QStringLiteral("Show password") : QStringLiteral("Hide password");
    }

    Q_INVOKABLE void togglePassword();
    // "SIGN IN": checks both fields and signs in with the trimmed texts; false when nothing was sent.
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void openMobileNumber();

Q_SIGNALS:
    void userTypeChanged();
    void passwordHiddenChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    QString m_userType;
    FormField *m_userName;
    FormField *m_password;
    ActionButtonModel *m_signinAction;
    bool m_passwordHidden = true;
};

} // namespace solvanta
