/*
 * Turns each sign-in call into one POST on the shared HttpClient. The password sign-in sends a
 * JSON body, while the two code calls send their fields as query parameters.
 */
#include "features/authentication/data/apis/auth_api.h"

#include "global/api_client/http_client.h"

namespace solvanta {

QCoro::Task<CompletedResponse> AuthApi::signin(QString userName, QString password, QString userType)
{
    // The client's logger masks "Pwd".
    return m_client->postJson(
        QStringLiteral("/ValidateUser"),
        {{QStringLiteral("Type"), userType}, {QStringLiteral("Uid"), userName}, {QStringLiteral("Pwd"), password}});
}

// Only the number and the user type are sent; the code itself comes later through VerifyOTP.
QCoro::Task<CompletedResponse> AuthApi::sendOtp(QString mobileNo, QString userType)
{
    return m_client->postQuery(QStringLiteral("/RegisterUser"),
                               {{QStringLiteral("Mobile_No"), mobileNo}, {QStringLiteral("Type"), userType}});
}

QCoro::Task<CompletedResponse> AuthApi::verifyOtp(QString mobileNo, QString otp, QString userType)
{
    return m_client->postQuery(
        QStringLiteral("/VerifyOTP"),
        {{QStringLiteral("Mobile_No"), mobileNo}, {QStringLiteral("Type"), userType}, {QStringLiteral("Otp"), otp}});
}

} // namespace solvanta
