#pragma once

#include "action_button_model.h"

namespace solvanta {

// VerifyOtpButton's reactions: the dashboard after success (the button stays disabled), the snack
// bar after a failure.
class VerifyOtpButtonModel : public ActionButtonModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VerifyOtpButtonModel(QObject *parent = nullptr) : ActionButtonModel(parent) {}

protected:
    void attach(state::ProviderContainer &container) override;
    void onLoaded() override;
    [[nodiscard]] bool disabledWhenLoaded() const override { return true; }
};

} // namespace solvanta
