import QtQuick
import Solvanta

// Everyone's leave applications of a range.
LeaveRangeScreen {
    objectName: "ExeLeaveStatusScreen"
    model: screenModel
    LeaveRangeScreenModel {
        id: screenModel
        role: StaffRole.Executive
    }
}
