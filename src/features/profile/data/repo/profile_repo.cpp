#include "features/profile/data/repo/profile_repo.h"

#include "features/profile/data/apis/i_profile_api.h"
#include "utils/extensions/response_handler.h"

namespace solvanta {

QCoro::Task<ServiceResult<QString>> ProfileRepo::changePassword(QString currentPassword, QString newPassword,
                                                                QString staffCode, QString userType)
{
    // The api lives on in this frame even if the provider that made it is disposed meanwhile.
    const auto api = m_api;
    const CompletedResponse response = co_await api->changePassword(currentPassword, newPassword, staffCode, userType);
    co_return ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);
}

} // namespace solvanta
