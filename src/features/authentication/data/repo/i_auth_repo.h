#pragma once

#include "global/exception/service_result.h"
#include "global/user/user_model.h"

#include <QCoroTask>
#include <QString>

namespace solvanta {

// The sign-in calls as results: the record (or the code request's text) or an APIException.
class IAuthRepo
{
public:
    virtual ~IAuthRepo() = default;

    virtual QCoro::Task<ServiceResult<UserModel>> signin(QString userName, QString password, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<QString>> sendOtp(QString mobileNo, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<UserModel>> verifyOtp(QString mobileNo, QString otp, QString userType) = 0;
};

} // namespace solvanta
