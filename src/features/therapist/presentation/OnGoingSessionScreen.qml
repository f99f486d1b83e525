import QtQuick
import Solvanta

// The therapist's ongoing tab: today's open slots; only the first card can be started or completed.
Item {
    id: screen
    objectName: "onGoingSessionScreen"

    OnGoingSessionScreenModel { id: screenModel }
    DashboardController { id: controller }

    SlotCardList {
        objectName: "onGoingList"
        anchors.fill: parent
        source: screenModel
        cards: screenModel.cards
        onActionClicked: (index, source) => controller.session(source, screenModel.cards.slotIdAt(index),
                                                                screenModel.cards.slotStatusAt(index))
    }
}
