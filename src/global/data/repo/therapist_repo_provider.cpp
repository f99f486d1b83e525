/*
 * Builds a new TherapistRepo on the API from therapistApiProvider, which it watches, so a change
 * of API gives a new repository with fresh readers.
 */
#include "global/data/repo/therapist_repo_provider.h"

#include "global/data/apis/therapist_api_provider.h"
#include "global/data/repo/therapist_repo.h"

namespace solvanta {

const state::Provider<std::shared_ptr<ITherapistRepo>> therapistRepoProvider{
    QStringLiteral("therapistRepoProvider"), [](const state::Ref &ref) -> std::shared_ptr<ITherapistRepo> {
        return std::make_shared<TherapistRepo>(ref.watch(therapistApiProvider));
    }};

} // namespace solvanta
