#pragma once

#include "core/state/providers.h"
#include "global/user/user_model.h"

namespace solvanta::signin_result {

// Both ways of signing in end alike: a record is stored as signed in with the chosen type.
void storeSignedIn(const state::Ref &ref, const UserModel &user, const QString &userType);

} // namespace solvanta::signin_result
