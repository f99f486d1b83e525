/*
 * Provides the executive calls as IExecutiveApi: an ExecutiveApi built over the client that
 * ref.watch returns from httpClientProvider.
 */
#include "global/data/apis/executive_api_provider.h"

#include "global/api_client/http_client_provider.h"
#include "global/data/apis/executive_api.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IExecutiveApi>> executiveApiProvider{
    QStringLiteral("executiveApiProvider"), [](const state::Ref &ref) -> std::shared_ptr<IExecutiveApi> {
        return std::make_shared<ExecutiveApi>(ref.watch(httpClientProvider));
    }};

} // namespace solvanta
