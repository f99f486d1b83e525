/*
 * Turns the endpoint's response into a result. The API call is started here and handed, together
 * with the API and the plain-text parser, to ResponseHandler::answerOf.
 */
#include "features/profile/data/repo/profile_repo.h"

#include "features/profile/data/apis/i_profile_api.h"
#include "utils/extensions/response_handler.h"

namespace solvanta {

QCoro::Task<ServiceResult<QString>> ProfileRepo::changePassword(QString currentPassword, QString newPassword,
                                                                QString staffCode, QString userType)
{
    return ResponseHandler::answerOf<QString>(
        m_api, m_api->changePassword(currentPassword, newPassword, staffCode, userType), &ResponseHandler::parse::text);
}

} // namespace solvanta
