import QtQuick
import Solvanta

// The therapist's ongoing tab: today's open slots; only the first card can be started or completed.
Item {
    id: screen
    objectName: "onGoingSessionScreen"

    OnGoingSessionScreenModel { id: screenModel }
    DashboardController {
        id: controller
        dialog: Component { AppAlertDialog { } }
    }

    SlotListView {
        objectName: "onGoingList"
        anchors.fill: parent
        model: screenModel
        onActionClicked: (index, source) => controller.session(source, screenModel.cards.slotIdAt(index),
                                                                screenModel.cards.slotStatusAt(index))
    }
}
