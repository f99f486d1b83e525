#pragma once

#include "features/authentication/application/verify_otp_state.h"
#include "global/action/action_notifier.h"

namespace solvanta {

class VerifyOtpNotifier : public ActionNotifier<VerifyOtpNotifier, VerifyOtpState>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("Your OTP is wrong !");

    // Checks the code with the service; on success stores the user as signed in.
    QCoro::Task<> verifyOtp(const QString &mobileNo, const QString &otp, const QString &userType);
};

extern const state::NotifierProvider<VerifyOtpNotifier> verifyOtpProvider;

} // namespace solvanta
