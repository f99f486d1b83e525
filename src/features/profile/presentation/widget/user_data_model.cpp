/*
 * Copies the signed-in user's fields into the header's strings. This happens once at attach, so
 * the header is filled right away, and again whenever userProvider changes.
 */
#include "features/profile/presentation/widget/user_data_model.h"

#include "global/user/user_notifier.h"

namespace solvanta {

void UserDataModel::attach(state::ProviderContainer &)
{
    watch(userProvider, [this] { update(); });
    update();
}

void UserDataModel::update()
{
    const std::optional<UserModel> user = container().read(userProvider);
    // Each field falls back to empty text when there is no stored user.
    m_staffName = user ? user->staffName : QString();
    m_staffCode = user ? user->staffCode : QString();
    m_mobile = user ? user->mobNo : QString();
    m_email = user ? user->emailId : QString();
    Q_EMIT userChanged();
}

} // namespace solvanta
