#pragma once

#include "core/state/providers.h"
#include "global/user/user_model.h"

namespace solvanta::signin_result {

// Both ways of signing in end alike: a record is stored as signed in with the chosen type.
void storeSignedIn(const state::Ref &ref, const UserModel &user, const QString &userType);

// A sign-in notifier's success: stores the user, then shows the notifier's `Loaded` state. `ref`
// is the notifier's own, which lives while its call runs.
template<class Loaded>
auto signedIn(const state::Ref &ref, QString userType)
{
    return [&ref, userType = std::move(userType)](const UserModel &user) {
        storeSignedIn(ref, user, userType);
        return Loaded{};
    };
}

} // namespace solvanta::signin_result
