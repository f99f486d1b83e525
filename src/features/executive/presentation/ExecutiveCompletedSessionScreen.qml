import QtQuick
import Solvanta

// The executive's completed board: green cards, no actions.
Item {
    id: screen
    objectName: "executiveCompletedSessionScreen"

    ExecutiveCompletedSessionScreenModel { id: screenModel }

    SlotListView {
        objectName: "executiveCompletedList"
        anchors.fill: parent
        model: screenModel
    }
}
