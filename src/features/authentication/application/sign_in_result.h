#pragma once

#include "../../../core/state/providers.h"
#include "../../../global/exception/service_result.h"
#include "../model/user_model.h"

namespace solvanta::signin_result {

// Both ways of signing in end alike: a record is stored as signed in with the chosen type.
void storeSignedIn(const state::Ref &ref, const UserModel &user, const QString &userType);

// The error a sign-in action shows: the record's message, else the action's own fallback.
state::AsyncError errorOf(const APIException &exception, const QString &fallback);

} // namespace solvanta::signin_result
