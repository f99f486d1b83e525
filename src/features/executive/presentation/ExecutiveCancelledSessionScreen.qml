import QtQuick
import Solvanta

// The executive's cancelled board: red cards with the reason; each can be resumed.
Item {
    id: screen
    objectName: "executiveCancelledSessionScreen"

    ExecutiveCancelledSessionScreenModel { id: screenModel }

    SlotCardList {
        objectName: "executiveCancelledList"
        anchors.fill: parent
        source: screenModel
        cards: screenModel.cards
        onMenuTriggered: (index, entry, source) => screenModel.choose(index, entry, source)
    }
}
