/*
 * Provides the profile repository as a ProfileRepo over the endpoint from profileApiPod, so the
 * notifier reaches the HTTP call through the repository and API providers.
 */
#include "features/profile/data/repo/profile_repo_pod.h"

#include "features/profile/data/apis/profile_api_pod.h"
#include "features/profile/data/repo/profile_repo.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IProfileRepo>> profielRepoPod{
    QStringLiteral("profielRepoPod"), [](const state::Ref &ref) -> std::shared_ptr<IProfileRepo> {
        return std::make_shared<ProfileRepo>(ref.watch(profileApiPod));
    }};

} // namespace solvanta
