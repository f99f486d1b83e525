/*
 * Builds the AuthApi from the HTTP client that the watched client provider supplies.
 */
#include "features/authentication/data/apis/auth_api_provider.h"

#include "features/authentication/data/apis/auth_api.h"
#include "global/api_client/http_client_provider.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IAuthApi>> authApiProvider{
    QStringLiteral("authApiProvider"), [](const state::Ref &ref) -> std::shared_ptr<IAuthApi> {
        return std::make_shared<AuthApi>(ref.watch(httpClientProvider));
    }};

} // namespace solvanta
