import QtQuick
import Solvanta

// The executive's ongoing board: all therapists' open slots, coloured by state, each with its menu.
Item {
    id: screen
    objectName: "executiveOngoingSessionScreen"

    ExecutiveOngoingSessionScreenModel { id: screenModel }

    SlotCardList {
        objectName: "executiveOngoingList"
        anchors.fill: parent
        source: screenModel
        cards: screenModel.cards
        onMenuTriggered: (index, entry, source) => screenModel.choose(index, entry, source)
    }
}
