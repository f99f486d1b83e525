import QtQuick
import Solvanta

// A therapist applies for leave.
LeaveFormScreen {
    objectName: "ApplyLeaveScreen"
    model: screenModel
    LeaveFormScreenModel {
        id: screenModel
        role: StaffRole.Therapist
    }
}
