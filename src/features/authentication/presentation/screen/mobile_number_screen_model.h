#pragma once

#include "core/state/screen_model.h"
#include "features/authentication/presentation/widget/digits_input_filter.h"
#include "features/authentication/presentation/widget/text_holder.h"
#include "global/action/action_button_model.h"

namespace solvanta {

// MobileNumberScreen's state and rules: the number's holder, its filter, its checks and the code request.
class MobileNumberScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userType READ userType WRITE setUserType NOTIFY userTypeChanged)
    Q_PROPERTY(solvanta::TextHolder *mobileNoController READ mobileNoController CONSTANT)
    Q_PROPERTY(solvanta::DigitsInputFilter *numberFilter READ numberFilter CONSTANT)
    Q_PROPERTY(solvanta::ActionButtonModel *sendOtpAction READ sendOtpAction CONSTANT)

public:
    static constexpr int numberLength = 10;
    static inline const QString emptyNumberMessage = QStringLiteral("Please enter your mobile number");
    static inline const QString shortNumberMessage = QStringLiteral("Mobile number must be 10 digit");

    explicit MobileNumberScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString userType() const { return m_userType; }
    void setUserType(const QString &userType);
    [[nodiscard]] TextHolder *mobileNoController() const { return m_mobileNoController; }
    [[nodiscard]] DigitsInputFilter *numberFilter() const { return m_numberFilter; }
    [[nodiscard]] ActionButtonModel *sendOtpAction() const { return m_sendOtpAction; }

    // The toast for a number that can't be sent, or the empty text.
    [[nodiscard]] static QString numberProblem(const QString &number);
    // Toasts the problem of the number, if any; true when it may be sent.
    Q_INVOKABLE bool isValidated();
    // "SEND OTP": asks for a code when the number is complete; false when nothing was sent.
    Q_INVOKABLE bool sendOtp();

Q_SIGNALS:
    void userTypeChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    QString m_userType;
    TextHolder *m_mobileNoController;
    DigitsInputFilter *m_numberFilter;
    ActionButtonModel *m_sendOtpAction;
};

} // namespace solvanta
