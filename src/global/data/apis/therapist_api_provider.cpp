/*
 * Provides the therapist calls as ITherapistApi: a TherapistApi built over the client that
 * ref.watch returns from httpClientProvider.
 */
#include "global/data/apis/therapist_api_provider.h"

#include "global/api_client/http_client_provider.h"
#include "global/data/apis/therapist_api.h"

namespace solvanta {

const state::Provider<std::shared_ptr<ITherapistApi>> therapistApiProvider{
    QStringLiteral("therapistApiProvider"), [](const state::Ref &ref) -> std::shared_ptr<ITherapistApi> {
        return std::make_shared<TherapistApi>(ref.watch(httpClientProvider));
    }};

} // namespace solvanta
