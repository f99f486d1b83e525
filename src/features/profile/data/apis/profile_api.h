/*
 * Declares the HTTP implementation of the profile endpoint, which posts the password change
 * through a shared client.
 */
#pragma once

#include "features/profile/data/apis/i_profile_api.h"

#include <memory>

namespace solvanta {

class HttpClient;

class ProfileApi : public IProfileApi
{
public:
    explicit ProfileApi(std::shared_ptr<HttpClient> client) : m_client(std::move(client)) {}

    QCoro::Task<CompletedResponse> changePassword(QString currentPassword, QString newPassword, QString staffCode,
                                                  QString userType) override;

private:
    // Shared, so a running request can hold its own reference to the client.
    std::shared_ptr<HttpClient> m_client;
};

} // namespace solvanta
