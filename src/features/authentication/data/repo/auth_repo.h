/*
 * Declares the IAuthRepo implementation over an IAuthApi, which it holds by shared ownership for
 * its lifetime.
 */
#pragma once

#include "features/authentication/data/repo/i_auth_repo.h"

#include <memory>

namespace solvanta {

// A forward declaration suffices, since only a shared_ptr to the API is stored.
class IAuthApi;

class AuthRepo : public IAuthRepo
{
public:
    explicit AuthRepo(std::shared_ptr<IAuthApi> api) : m_api(std::move(api)) {}

    QCoro::Task<ServiceResult<UserModel>> signin(QString userName, QString password, QString userType) override;
    QCoro::Task<ServiceResult<QString>> sendOtp(QString mobileNo, QString userType) override;
    QCoro::Task<ServiceResult<UserModel>> verifyOtp(QString mobileNo, QString otp, QString userType) override;

private:
    std::shared_ptr<IAuthApi> m_api;
};

} // namespace solvanta
