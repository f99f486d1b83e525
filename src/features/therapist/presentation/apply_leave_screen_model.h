#pragma once

#include "features/therapist/presentation/controller/user_controller.h"
#include "global/leave/leave_form_screen_model.h"

namespace solvanta {

// A therapist's leave form: the name in a filled box, "Select", "SUBMIT", then the leave status.
class ApplyLeaveScreenModel : public solvanta::LeaveFormScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ApplyLeaveScreenModel(QObject *parent = nullptr);

protected:
    void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions) override;
    bool send(const LeaveApplication &application) override;

private:
    UserController m_controller;
};

} // namespace solvanta
