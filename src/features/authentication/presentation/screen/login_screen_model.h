#pragma once

#include "../../../../core/state/screen_model.h"

namespace solvanta {

// LoginScreen's state and rules: the field rules, the hidden password and the sign-in call.
class LoginScreenModel : public ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userType READ userType WRITE setUserType NOTIFY userTypeChanged)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY passwordHiddenChanged)
    Q_PROPERTY(QString passwordToggleIcon READ passwordToggleIcon NOTIFY passwordHiddenChanged)
    Q_PROPERTY(QString passwordToggleName READ passwordToggleName NOTIFY passwordHiddenChanged)

public:
    explicit LoginScreenModel(QObject *parent = nullptr) : ScreenModel(parent) {}

    [[nodiscard]] QString userType() const { return m_userType; }
    void setUserType(const QString &userType);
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

    Q_INVOKABLE static QString userNameRule(const QString &text);
    Q_INVOKABLE static QString passwordRule(const QString &text);
    Q_INVOKABLE void togglePassword();

    // Signs in with the trimmed texts when the form is valid; false when nothing was sent.
    Q_INVOKABLE bool signin(bool formValid, const QString &userName, const QString &password);
    Q_INVOKABLE void openMobileNumber();

Q_SIGNALS:
    void userTypeChanged();
    void passwordHiddenChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    QString m_userType;
    bool m_passwordHidden = true;
};

} // namespace solvanta
