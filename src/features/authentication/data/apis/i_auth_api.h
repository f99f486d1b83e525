#pragma once

#include "global/api_client/completed_response.h"

#include <QCoroTask>
#include <QString>

namespace solvanta {

// The sign-in endpoints: each builds one request and completes with the service's response.
class IAuthApi
{
public:
    virtual ~IAuthApi() = default;

    virtual QCoro::Task<CompletedResponse> signin(QString userName, QString password, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> sendOtp(QString mobileNo, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> verifyOtp(QString mobileNo, QString otp, QString userType) = 0;
};

} // namespace solvanta
