#pragma once

#include "action_button_model.h"

namespace solvanta {

// SigninButton's reactions: the dashboard after success, the snack bar after a failure.
class SigninButtonModel : public ActionButtonModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SigninButtonModel(QObject *parent = nullptr) : ActionButtonModel(parent) {}

protected:
    void attach(state::ProviderContainer &container) override;
    void onLoaded() override;
};

} // namespace solvanta
