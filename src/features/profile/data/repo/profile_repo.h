/*
 * Declares the profile repository, which wraps a shared profile endpoint and returns the password
 * change as a ServiceResult holding the service's text.
 */
#pragma once

#include "features/profile/data/repo/i_profile_repo.h"

#include <memory>

namespace solvanta {

class IProfileApi;

class ProfileRepo : public IProfileRepo
{
public:
    explicit ProfileRepo(std::shared_ptr<IProfileApi> api) : m_api(std::move(api)) {}

    QCoro::Task<ServiceResult<QString>> changePassword(QString currentPassword, QString newPassword, QString staffCode,
                                                       QString userType) override;

private:
    std::shared_ptr<IProfileApi> m_api;
};

} // namespace solvanta
