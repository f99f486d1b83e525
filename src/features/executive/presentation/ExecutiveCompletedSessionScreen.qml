import QtQuick
import Solvanta

// The executive's completed board: green cards, no actions.
Item {
    id: screen
    objectName: "executiveCompletedSessionScreen"

    ExecutiveCompletedSessionScreenModel { id: screenModel }

    SlotCardList {
        objectName: "executiveCompletedList"
        anchors.fill: parent
        source: screenModel
        cards: screenModel.cards
    }
}
