/*
 * Declares the IAuthApi implementation that sends its requests through a shared HttpClient, which
 * it holds for its own lifetime.
 */
#pragma once

#include "features/authentication/data/apis/i_auth_api.h"

#include <memory>

namespace solvanta {

// A forward declaration is enough here, since the header only stores a shared_ptr to the client.
class HttpClient;

class AuthApi : public IAuthApi
{
public:
    explicit AuthApi(std::shared_ptr<HttpClient> client) : m_client(std::move(client)) {}

    QCoro::Task<CompletedResponse> signin(QString userName, QString password, QString userType) override;
    QCoro::Task<CompletedResponse> sendOtp(QString mobileNo, QString userType) override;
    QCoro::Task<CompletedResponse> verifyOtp(QString mobileNo, QString otp, QString userType) override;

private:
    std::shared_ptr<HttpClient> m_client;
};

} // namespace solvanta
