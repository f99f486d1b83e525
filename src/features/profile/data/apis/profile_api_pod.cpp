/*
 * Provides the profile endpoint as a ProfileApi over the client taken from httpClientProvider
 * through watch.
 */
#include "features/profile/data/apis/profile_api_pod.h"

#include "features/profile/data/apis/profile_api.h"
#include "global/api_client/http_client_provider.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IProfileApi>> profileApiPod{
    QStringLiteral("profileApiPod"), [](const state::Ref &ref) -> std::shared_ptr<IProfileApi> {
        return std::make_shared<ProfileApi>(ref.watch(httpClientProvider));
    }};

} // namespace solvanta
