#pragma once

#include "global/api_client/completed_response.h"

#include <QCoroTask>
#include <QString>

namespace solvanta {

// The profile's endpoint: builds the request and completes with the service's response.
class IProfileApi
{
public:
    virtual ~IProfileApi() = default;

    virtual QCoro::Task<CompletedResponse> changePassword(QString currentPassword, QString newPassword,
                                                          QString staffCode, QString userType) = 0;
};

} // namespace solvanta
