#pragma once

#include "core/state/screen_model.h"

namespace solvanta {

class PrivacySettings;

// The profile menu's actions: the password change above the profile, the privacy choices of
// this computer, the lock, and the sign-out.
class ProfileMenuModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lockAfterMinutes READ lockAfterMinutes WRITE setLockAfterMinutes NOTIFY privacyChanged)
    Q_PROPERTY(QString lockAfterText READ lockAfterText NOTIFY privacyChanged)
    // {minutes, text} for each choice of "Lock after".
    Q_PROPERTY(QVariantList lockChoices READ lockChoices CONSTANT)
    Q_PROPERTY(bool hidePatientNames READ hidePatientNames WRITE setHidePatientNames NOTIFY privacyChanged)

public:
    using ScreenModel::ScreenModel;

    [[nodiscard]] int lockAfterMinutes() const;
    void setLockAfterMinutes(int minutes);
    [[nodiscard]] QString lockAfterText() const { return choiceText(lockAfterMinutes()); }
    [[nodiscard]] static QVariantList lockChoices();
    [[nodiscard]] bool hidePatientNames() const;
    void setHidePatientNames(bool hide);

    Q_INVOKABLE void changePassword();
    Q_INVOKABLE void lockNow();
    // Asks "LOGOUT" over `menu`; "Yes" clears the user and leaves only the user type screen.
    Q_INVOKABLE void logout(QQuickItem *menu);

Q_SIGNALS:
    void privacyChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    // "Off", "5 minutes", …
    static QString choiceText(int minutes);

    std::shared_ptr<PrivacySettings> m_privacy;
};

} // namespace solvanta
