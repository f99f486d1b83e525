import QtQuick
import Solvanta

// The executive's completed board: green cards, no actions.
Item {
    id: screen
    objectName: "executiveCompletedSessionScreen"

    SlotListScreenModel {
        id: screenModel
        list: SlotList.AllCompleted
    }

    SlotListView {
        objectName: "executiveCompletedList"
        anchors.fill: parent
        model: screenModel
    }
}
