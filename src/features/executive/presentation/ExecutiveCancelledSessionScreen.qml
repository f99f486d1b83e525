import QtQuick
import Solvanta

// The executive's cancelled board: red cards with the reason; each can be resumed.
Item {
    id: screen
    objectName: "executiveCancelledSessionScreen"

    ExecutiveCancelledSessionScreenModel { id: screenModel }
    EDashboardController { id: controller }

    SlotCardList {
        objectName: "executiveCancelledList"
        anchors.fill: parent
        source: screenModel
        cards: screenModel.cards
        // The one entry is "Resume Session".
        onMenuTriggered: (index, entry, source) => controller.resumeCancelledSession(source,
                                                                                     screenModel.cards.slotIdAt(index))
    }
}
