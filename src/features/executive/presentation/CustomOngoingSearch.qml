import QtQuick
import Solvanta

// Today's ongoing slots, by therapist or patient name.
SlotSearchPage {
    id: page
    objectName: "CustomOngoingSearch"
    required property var slots

    model: screenModel
    SlotSearchScreenModel {
        id: screenModel
        kind: SlotSearch.Ongoing
        slotList: page.slots
    }
}
