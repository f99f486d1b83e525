#pragma once

#include "features/authentication/application/send_otp_state.h"
#include "global/action/action_notifier.h"

namespace solvanta {

class SendOtpNotifier : public ActionNotifier<SendOtpNotifier, SendOtpState>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("User does not exist");

    // Asks the service to send a one-time code to the number.
    QCoro::Task<> sendOtp(const QString &mobileNo, const QString &userType);
};

extern const state::NotifierProvider<SendOtpNotifier> sendOtpProvider;

} // namespace solvanta
