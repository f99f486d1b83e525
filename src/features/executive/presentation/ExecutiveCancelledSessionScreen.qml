import QtQuick
import Solvanta

// The executive's cancelled board: red cards with the reason; each can be resumed.
Item {
    id: screen
    objectName: "executiveCancelledSessionScreen"

    SlotListScreenModel {
        id: screenModel
        list: SlotList.AllCancelled
    }
    EDashboardController { id: controller }

    SlotListView {
        objectName: "executiveCancelledList"
        anchors.fill: parent
        model: screenModel
        // The one entry is "Resume Session".
        onMenuTriggered: (index, entry, source) => controller.resumeCancelledSession(source,
                                                                                     screenModel.cards.slotIdAt(index))
    }
}
