import QtQuick
import Solvanta

// A therapist's own leave applications of a range.
LeaveRangeScreen {
    objectName: "LeaveStatusScreen"
    model: screenModel
    LeaveRangeScreenModel {
        id: screenModel
        role: StaffRole.Therapist
    }
}
