import QtQuick
import Solvanta

// Handing a slot to another therapist.
SlotActionScreen {
    id: page
    objectName: "ChangeTherapistScreen"
    required property allotSlots allotSlots

    model: screenModel
    ChangeTherapistScreenModel {
        id: screenModel
        allotSlots: page.allotSlots
    }
}
