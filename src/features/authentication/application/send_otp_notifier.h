#pragma once

#include "../../../core/state/providers.h"
#include "send_otp_state.h"

namespace solvanta {

class SendOtpNotifier : public state::NotifierOf<SendOtpNotifier, state::AsyncValue<SendOtpState>>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("User does not exist");

    // Asks the service to send a one-time code to the number.
    QCoro::Task<> sendOtp(QString mobileNo, QString userType);

protected:
    state::AsyncValue<SendOtpState> build() override;
};

extern const state::NotifierProvider<SendOtpNotifier> sendOtpProvider;

} // namespace solvanta
