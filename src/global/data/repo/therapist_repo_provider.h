/*
 * Provides the therapist repository that the therapist list providers watch.
 */
#pragma once

#include "core/state/providers.h"
#include "global/data/repo/i_therapist_repo.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<ITherapistRepo>> therapistRepoProvider;

} // namespace solvanta
