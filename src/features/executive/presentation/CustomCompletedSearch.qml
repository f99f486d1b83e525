import QtQuick
import Solvanta

// Today's completed slots, by therapist or patient name.
SlotSearchPage {
    id: page
    objectName: "CustomCompletedSearch"
    required property var slots

    model: screenModel
    SlotSearchScreenModel {
        id: screenModel
        kind: SlotSearch.Completed
        slotList: page.slots
    }
}
