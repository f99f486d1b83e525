import QtQuick
import Solvanta

// A therapist applies for leave.
LeaveFormScreen {
    objectName: "ApplyLeaveScreen"
    model: screenModel
    ApplyLeaveScreenModel { id: screenModel }
}
