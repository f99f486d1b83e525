import QtQuick
import Solvanta

// The therapist's ongoing tab: today's open slots; only the first card can be started or completed.
Item {
    id: screen
    objectName: "onGoingSessionScreen"

    SlotListScreenModel {
        id: screenModel
        list: SlotList.OnGoing
    }
    DashboardController { id: controller }

    SlotListView {
        objectName: "onGoingList"
        anchors.fill: parent
        model: screenModel
        onActionClicked: (index, source) => controller.session(source, screenModel.cards.slotIdAt(index),
                                                                screenModel.cards.slotStatusAt(index))
    }
}
