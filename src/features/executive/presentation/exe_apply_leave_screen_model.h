#pragma once

#include "features/executive/presentation/controller/exe_controller.h"
#include "global/leave/leave_form_screen_model.h"

namespace solvanta {

// An executive's own leave form: the name in a read-only field, "Select Reason", "APPLY", then
// everyone's leave status.
class ExeApplyLeaveScreenModel : public solvanta::LeaveFormScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExeApplyLeaveScreenModel(QObject *parent = nullptr);

protected:
    void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions) override;
    bool send(const LeaveApplication &application) override;

private:
    ExeController m_controller;
};

} // namespace solvanta
