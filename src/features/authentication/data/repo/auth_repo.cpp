#include "features/authentication/data/repo/auth_repo.h"

#include "features/authentication/data/apis/i_auth_api.h"
#include "utils/extensions/response_handler.h"

namespace solvanta {

QCoro::Task<ServiceResult<UserModel>> AuthRepo::signin(QString userName, QString password, QString userType)
{
    // The api lives on in this frame even if the provider that made it is disposed meanwhile.
    const auto api = m_api;
    const CompletedResponse response = co_await api->signin(userName, password, userType);
    co_return ResponseHandler::successErrorHandler<UserModel>(response,
                                                              ResponseHandler::parse::recordWith(&UserModel::fromMap));
}

QCoro::Task<ServiceResult<QString>> AuthRepo::sendOtp(QString mobileNo, QString userType)
{
    const auto api = m_api;
    const CompletedResponse response = co_await api->sendOtp(mobileNo, userType);
    co_return ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);
}

QCoro::Task<ServiceResult<UserModel>> AuthRepo::verifyOtp(QString mobileNo, QString otp, QString userType)
{
    const auto api = m_api;
    const CompletedResponse response = co_await api->verifyOtp(mobileNo, otp, userType);
    co_return ResponseHandler::successErrorHandler<UserModel>(response,
                                                              ResponseHandler::parse::recordWith(&UserModel::fromMap));
}

} // namespace solvanta
