#pragma once

#include "../../../core/state/providers.h"
#include "verify_otp_state.h"

namespace solvanta {

class VerifyOtpNotifier : public state::NotifierOf<VerifyOtpNotifier, state::AsyncValue<VerifyOtpState>>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("Your OTP is wrong !");

    // Checks the code with the service; on success stores the user as signed in.
    QCoro::Task<> verifyOtp(QString mobileNo, QString otp, QString userType);

protected:
    state::AsyncValue<VerifyOtpState> build() override;
};

extern const state::NotifierProvider<VerifyOtpNotifier> verifyOtpProvider;

} // namespace solvanta
