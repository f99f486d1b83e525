import QtQuick
import Solvanta

// Today's cancelled slots, by therapist or patient name; each can be resumed.
SlotSearchPage {
    id: page
    objectName: "CustomCancelledSearch"
    required property var slots

    model: screenModel
    SlotSearchScreenModel {
        id: screenModel
        kind: SlotSearch.Cancelled
        slotList: page.slots
    }
}
