/*
 * Wraps each API task with answerOf, which turns the completed response into a ServiceResult using
 * the given parser. Both sign-in ways parse a UserModel record; the code request parses plain
 * text.
 */
#include "features/authentication/data/repo/auth_repo.h"

#include "features/authentication/data/apis/i_auth_api.h"
#include "utils/extensions/response_handler.h"

namespace solvanta {

using ResponseHandler::answerOf;
using ResponseHandler::parse::recordWith;

QCoro::Task<ServiceResult<UserModel>> AuthRepo::signin(QString userName, QString password, QString userType)
{
    return answerOf<UserModel>(m_api, m_api->signin(userName, password, userType), recordWith(&UserModel::fromMap));
}

QCoro::Task<ServiceResult<QString>> AuthRepo::sendOtp(QString mobileNo, QString userType)
{
    return answerOf<QString>(m_api, m_api->sendOtp(mobileNo, userType), &ResponseHandler::parse::text);
}

QCoro::Task<ServiceResult<UserModel>> AuthRepo::verifyOtp(QString mobileNo, QString otp, QString userType)
{
    return answerOf<UserModel>(m_api, m_api->verifyOtp(mobileNo, otp, userType), recordWith(&UserModel::fromMap));
}

} // namespace solvanta
