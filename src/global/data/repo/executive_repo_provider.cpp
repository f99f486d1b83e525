/*
 * Builds a new ExecutiveRepo on the API from executiveApiProvider; watching that provider means a
 * change of API gives a new repository with fresh readers.
 */
#include "global/data/repo/executive_repo_provider.h"

#include "global/data/apis/executive_api_provider.h"
#include "global/data/repo/executive_repo.h"

namespace solvanta {

const state::Provider<std::shared_ptr<IExecutiveRepo>> executiveRepoProvider{
    QStringLiteral("executiveRepoProvider"), [](const state::Ref &ref) -> std::shared_ptr<IExecutiveRepo> {
        return std::make_shared<ExecutiveRepo>(ref.watch(executiveApiProvider));
    }};

} // namespace solvanta
