#pragma once

#include "core/state/screen_model.h"

namespace solvanta {

// The profile menu's actions: the password change above the profile, and the sign-out.
class ProfileMenuModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenModel::ScreenModel;

    Q_INVOKABLE void changePassword();
    // Asks "LOGOUT" over `menu`; "Yes" clears the user and leaves only the user type screen.
    Q_INVOKABLE void logout(QQuickItem *menu);

protected:
    void attach(state::ProviderContainer &) override {}
};

} // namespace solvanta
