/*
 * Declares the send-code button model. QML sets the number's holder and the user type, and each
 * change emits inputsChanged. Whenever the code request loads, the button opens the code screen
 * with that holder and type. The holder is kept through a QPointer, so if it is destroyed it is
 * passed on as null.
 */
#pragma once

#include "action_button_model.h"
#include "text_holder.h"

#include <QPointer>

namespace solvanta {

// SendOtpButton's reactions: the code screen after each success, the snack bar after a failure.
class SendOtpButtonModel : public ActionButtonModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::TextHolder *mobileNoController READ mobileNoController WRITE setMobileNoController NOTIFY
                   inputsChanged)
    Q_PROPERTY(QString userType READ userType WRITE setUserType NOTIFY inputsChanged)

public:
    explicit SendOtpButtonModel(QObject *parent = nullptr) : ActionButtonModel(parent) {}

    [[nodiscard]] TextHolder *mobileNoController() const { return m_mobileNoController; }
    void setMobileNoController(TextHolder *holder);
    [[nodiscard]] QString userType() const { return m_userType; }
    void setUserType(const QString &userType);

Q_SIGNALS:
    void inputsChanged();

protected:
    void attach(state::ProviderContainer &container) override;
    void onLoaded() override;

private:
    QPointer<TextHolder> m_mobileNoController;
    QString m_userType;
};

} // namespace solvanta
