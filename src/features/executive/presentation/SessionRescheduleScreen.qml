import QtQuick
import Solvanta

// Moving a slot to another slot time.
SlotActionScreen {
    id: page
    objectName: "SessionRescheduleScreen"
    required property allotSlots allotSlots

    model: screenModel
    SessionRescheduleScreenModel {
        id: screenModel
        allotSlots: page.allotSlots
    }
}
