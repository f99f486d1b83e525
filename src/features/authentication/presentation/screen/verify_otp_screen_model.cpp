/*
 * Backs the code-entry screen. The four-digit code has its own holder, is mirrored as boxes, is
 * checked locally and is then sent with the number read from the number screen's holder. Attaching
 * binds the verify button, which replaces the routes with the dashboard once loaded and stays
 * disabled after that. It also watches the countdown notifier. The countdown gates resending: a
 * resend becomes allowed when the count reaches zero, and each resend clears that again and
 * restarts the timer.
 */
#include "features/authentication/presentation/screen/verify_otp_screen_model.h"

#include "core/routes/app_router.h"
#include "core/theme/app_colors.h"
#include "features/authentication/application/send_otp_notifier.h"
#include "features/authentication/application/timer_notifier.h"
#include "features/authentication/application/verify_otp_notifier.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

VerifyOtpScreenModel::VerifyOtpScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_code(new TextHolder(this)),
      m_codeFilter(new DigitsInputFilter(otpLength, this)),
      m_verifyOtpAction(new ActionButtonModel(this))
{
    // Each change to the typed code rebuilds the boxes.
    connect(m_code, &TextHolder::textChanged, this, &VerifyOtpScreenModel::codeBoxesChanged);
}

void VerifyOtpScreenModel::attach(state::ProviderContainer &container)
{
    m_verifyOtpAction->watch(
        container, verifyOtpProvider, screenItem(),
        {.onLoaded = [&container] { container.read(appRouterProvider)->replaceAll(DashboardRouteArgs{}); },
         .disabledWhenLoaded = true});
    // Watching the countdown starts it; releasing it (the screen is gone) stops it.
    watch(timerProvider, [this, &container] { countChanged(container.read(timerProvider)); });
    // The watch reacts only to later changes, so the starting count is read once here.
    countChanged(container.read(timerProvider));
}

void VerifyOtpScreenModel::setMobileNoController(TextHolder *holder)
{
    if (holder == m_mobileNoController)
        return;
    // Drops every connection from the old holder, so its edits no longer refresh sentToText.
    if (m_mobileNoController)
        disconnect(m_mobileNoController, nullptr, this, nullptr);
    m_mobileNoController = holder;
    if (holder)
        connect(holder, &TextHolder::textChanged, this, &VerifyOtpScreenModel::sentToTextChanged);
    Q_EMIT inputsChanged();
    Q_EMIT sentToTextChanged();
}

void VerifyOtpScreenModel::setUserType(const QString &userType)
{
    if (assignChanged(m_userType, userType))
        Q_EMIT inputsChanged();
}

QString VerifyOtpScreenModel::mobileNo() const
{
    return m_mobileNoController ? m_mobileNoController->text() : QString();
}

QVariantList VerifyOtpScreenModel::boxesOf(const QString &code)
{
    QVariantList boxes;
    // For example, the code "12" gives boxes "1" and "2" with black borders, then two empty boxes
    // with half-transparent borders.
    for (int i = 0; i < otpLength; ++i) {
        const bool filled = i < code.size();
        QColor border = AppColors::black;
        if (!filled)
            border.setAlphaF(0.5f);
        boxes.append(QVariantMap{{QStringLiteral("digit"), filled ? QString(code.at(i)) : QString()},
                                 {QStringLiteral("borderColor"), border}});
    }
    return boxes;
}

QString VerifyOtpScreenModel::sentToText() const
{
    return QStringLiteral("OTP sent to this No. +91") + mobileNo();
}

QString VerifyOtpScreenModel::countdownText() const
{
    // A count of 5 shows "5 Sec".
    return m_canResend ? QString() : QString::number(m_count) + QStringLiteral(" Sec");
}

QString VerifyOtpScreenModel::resendNote() const
{
    if (m_canResend)
        return {};
    // After a resend, canResend is false while the count may still be 0 until the restarted timer
    // reports.
    if (m_count <= 0)
        return QStringLiteral("Unavailable while a new code is being sent");
    return m_count == 1 ? QStringLiteral("Unavailable for 1 more second")
                        : QStringLiteral("Unavailable for %1 more seconds").arg(m_count);
}

QColor VerifyOtpScreenModel::resendColor() const
{
    return m_canResend ? AppColors::blue : AppColors::black;
}

void VerifyOtpScreenModel::countChanged(int count)
{
    m_count = count;
    // Once the countdown is over a new code may be asked for, until the next resend.
    if (count == 0)
        m_canResend = true;
    Q_EMIT countdownChanged();
}

QString VerifyOtpScreenModel::codeProblem(const QString &code)
{
    return digitsProblem(code, otpLength, emptyCodeMessage, shortCodeMessage);
}

bool VerifyOtpScreenModel::isValidated()
{
    return acceptOrToast(codeProblem(m_code->text()), isAttached() ? &container() : nullptr);
}

bool VerifyOtpScreenModel::verifyOtp()
{
    if (!isValidated() || !isAttached() || !m_verifyOtpAction->actionEnabled())
        return false;
    container().notifier(verifyOtpProvider)->verifyOtp(mobileNo().trimmed(), m_code->text().trimmed(), m_userType);
    return true;
}

bool VerifyOtpScreenModel::resendOtp()
{
    if (!m_canResend || !isAttached())
        return false;
    // Cleared before the request, so a second tap returns false instead of sending again.
    m_canResend = false;
    Q_EMIT countdownChanged();
    // The outcome shows through the number screen's SendOtpButton below this one.
    container().notifier(sendOtpProvider)->sendOtp(mobileNo(), m_userType);
    // The count restarts, and resending opens again when it reaches zero.
    container().notifier(timerProvider)->resetTimer();
    return true;
}

} // namespace solvanta
