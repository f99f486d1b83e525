/*
 * Builds the AuthRepo from the API supplied by the watched API provider, exposed as the repository
 * interface.
 */
#include "features/authentication/data/repo/auth_repo_provider.h"

#include "features/authentication/data/apis/auth_api_provider.h"
#include "features/authentication/data/repo/auth_repo.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IAuthRepo>> authRepoProvider{
    QStringLiteral("authRepoProvider"), [](const state::Ref &ref) -> std::shared_ptr<IAuthRepo> {
        return std::make_shared<AuthRepo>(ref.watch(authApiProvider));
    }};

} // namespace solvanta
