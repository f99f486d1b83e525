import QtQuick
import Solvanta

// The therapist's completed tab: today's completed sessions with their actual times.
Item {
    id: screen
    objectName: "completedSessionScreen"

    SlotListScreenModel {
        id: screenModel
        list: SlotList.Completed
    }

    SlotListView {
        objectName: "completedList"
        anchors.fill: parent
        model: screenModel
    }
}
