import QtQuick
import Solvanta

// Cancelling a slot: whether it can be adjusted and why.
SlotActionScreen {
    id: page
    objectName: "CancelSessionScreen"
    required property allotSlots allotSlots

    model: screenModel
    CancelSessionScreenModel {
        id: screenModel
        allotSlots: page.allotSlots
    }
}
