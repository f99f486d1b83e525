#pragma once

#include "core/state/screen_model.h"
#include "features/authentication/presentation/widget/digits_input_filter.h"
#include "features/authentication/presentation/widget/text_holder.h"
#include "global/action/action_button_model.h"

#include <QColor>
#include <QPointer>
#include <QVariantList>

namespace solvanta {

// VerifyOtpScreen's state and rules: the code, its checks and boxes, the countdown and the resend.
class VerifyOtpScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::TextHolder *mobileNoController READ mobileNoController WRITE setMobileNoController NOTIFY
                   inputsChanged)
    Q_PROPERTY(QString userType READ userType WRITE setUserType NOTIFY inputsChanged)
    Q_PROPERTY(solvanta::TextHolder *code READ code CONSTANT)
    Q_PROPERTY(solvanta::DigitsInputFilter *codeFilter READ codeFilter CONSTANT)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)
    Q_PROPERTY(solvanta::ActionButtonModel *verifyOtpAction READ verifyOtpAction CONSTANT)
    Q_PROPERTY(QVariantList codeBoxes READ codeBoxes NOTIFY codeBoxesChanged)
    Q_PROPERTY(QString sentToText READ sentToText NOTIFY sentToTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countdownChanged)
    Q_PROPERTY(bool canResend READ canResend NOTIFY countdownChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(QString resendNote READ resendNote NOTIFY countdownChanged)
    Q_PROPERTY(QColor resendColor READ resendColor NOTIFY countdownChanged)

public:
    static constexpr int otpLength = 4;
    static inline const QString emptyCodeMessage = QStringLiteral("Please enter  OTP");
    static inline const QString shortCodeMessage = QStringLiteral("OTP Must be 4 digit");

    explicit VerifyOtpScreenModel(QObject *parent = nullptr);

    [[nodiscard]] TextHolder *mobileNoController() const { return m_mobileNoController; }
    void setMobileNoController(TextHolder *holder);
    [[nodiscard]] QString userType() const { return m_userType; }
    void setUserType(const QString &userType);
    [[nodiscard]] TextHolder *code() const { return m_code; }
    [[nodiscard]] DigitsInputFilter *codeFilter() const { return m_codeFilter; }
    [[nodiscard]] int codeLength() const { return otpLength; }
    [[nodiscard]] ActionButtonModel *verifyOtpAction() const { return m_verifyOtpAction; }
    // One entry per box: {"digit": the digit or "", "borderColor": black, or half black while empty}.
    [[nodiscard]] QVariantList codeBoxes() const { return boxesOf(m_code->text()); }
    // One entry per box of the code entry: {digit, borderColor}.
    [[nodiscard]] static QVariantList boxesOf(const QString &code);
    [[nodiscard]] QString sentToText() const;
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] bool canResend() const { return m_canResend; }
    // "60 Sec" … "1 Sec" while a new code may not be requested, then empty.
    [[nodiscard]] QString countdownText() const;
    // Why "Resend OTP" does nothing yet, for screen readers.
    [[nodiscard]] QString resendNote() const;
    [[nodiscard]] QColor resendColor() const;

    // The toast for a code that can't be checked, or the empty text.
    [[nodiscard]] static QString codeProblem(const QString &code);
    Q_INVOKABLE bool isValidated();
    // "VERIFY OTP": checks a complete code with the service; false when nothing was sent.
    Q_INVOKABLE bool verifyOtp();
    // "Resend OTP": asks for a new code without waiting for it and starts the countdown again.
    Q_INVOKABLE bool resendOtp();

Q_SIGNALS:
    void inputsChanged();
    void codeBoxesChanged();
    void sentToTextChanged();
    void countdownChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    [[nodiscard]] QString mobileNo() const;
    void countChanged(int count);

    QPointer<TextHolder> m_mobileNoController;
    QString m_userType;
    TextHolder *m_code;
    DigitsInputFilter *m_codeFilter;
    ActionButtonModel *m_verifyOtpAction;
    int m_count = 0;
    bool m_canResend = false;
};

} // namespace solvanta
