import QtQuick
import Solvanta

// An executive applies for their own leave.
LeaveFormScreen {
    objectName: "ExeApplyLeave"
    model: screenModel
    LeaveFormScreenModel {
        id: screenModel
        role: StaffRole.Executive
    }
}
