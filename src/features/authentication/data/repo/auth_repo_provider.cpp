#include "auth_repo_provider.h"

#include "../apis/auth_api_provider.h"
#include "auth_repo.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IAuthRepo>> authRepoProvider{
    QStringLiteral("authRepoProvider"), [](state::Ref ref) -> std::shared_ptr<IAuthRepo> {
        return std::make_shared<AuthRepo>(ref.watch(authApiProvider));
    }};

} // namespace solvanta
