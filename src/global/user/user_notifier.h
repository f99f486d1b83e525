#pragma once

#include "core/state/providers.h"
#include "global/helper/box_store.h"
#include "global/user/sign_in_way.h"
#include "global/user/user_model.h"

namespace solvanta {

// The opened "userBox"; start-up overrides this provider with the box it opened.
extern const state::Provider<std::shared_ptr<Box>> userBoxProvider;

// Holds the signed-in user record, read from and written to the box.
class UserNotifier : public state::NotifierOf<UserNotifier, std::optional<UserModel>>
{
public:
    static inline const QString boxKey = QStringLiteral("userBox");
    static inline const QString signInWayKey = QStringLiteral("signInWay");

    [[nodiscard]] std::optional<UserModel> getUser() const;
    // Stores the record, with the way it signed in when given (both in one write, so neither
    // outlives the other), and rebuilds the holder so every watcher reads it.
    bool saveUser(const UserModel &user, const std::optional<SignInWay> &way = std::nullopt);
    // Clears the user and the sign-in way in one write.
    bool clearUser();
    // Why the last save or clear failed, in the file system's words.
    [[nodiscard]] QString storeError() const;
    // How the stored user signed in; nothing when it was not kept (an older sign-in).
    [[nodiscard]] std::optional<SignInWay> signInWay() const;

protected:
    std::optional<UserModel> build() override;

private:
    std::shared_ptr<Box> m_box;
};

extern const state::NotifierProvider<UserNotifier> userProvider;

// Small readers for the fields requests need; absent values read as empty text.
namespace user {
QString staffCode(const std::optional<UserModel> &user);
QString userType(const std::optional<UserModel> &user);
QString staffName(const std::optional<UserModel> &user);
// The signed-in user's staff code and type, read when a request is built.
std::pair<QString, QString> codeAndType(const state::Ref &ref);
// For a provider's build: the staff code, watched, so that another user fetches anew.
QString selectStaffCode(const state::Ref &ref);
} // namespace user

} // namespace solvanta
