#pragma once

#include "global/exception/service_result.h"

#include <QCoroTask>
#include <QString>

namespace solvanta {

// The password change as a result: the service's message or an APIException.
class IProfileRepo
{
public:
    virtual ~IProfileRepo() = default;

    virtual QCoro::Task<ServiceResult<QString>> changePassword(QString currentPassword, QString newPassword,
                                                               QString staffCode, QString userType) = 0;
};

} // namespace solvanta
