#pragma once

#include "core/state/providers.h"
#include "global/user/sign_in_way.h"
#include "global/user/user_model.h"

namespace solvanta::signin_result {

// Both ways of signing in end alike: a record is stored as signed in with the chosen type, and
// the way it signed in with it.
void storeSignedIn(const state::Ref &ref, const UserModel &user, const QString &userType, const SignInWay &way);

// A sign-in notifier's success: stores the user, then shows the notifier's `Loaded` state. `ref`
// is the notifier's own, which lives while its call runs.
template<class Loaded>
auto signedIn(const state::Ref &ref, QString userType, SignInWay way)
{
    return [&ref, userType = std::move(userType), way = std::move(way)](const UserModel &user) {
        storeSignedIn(ref, user, userType, way);
        return Loaded{};
    };
}

} // namespace solvanta::signin_result
