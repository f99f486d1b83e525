import QtQuick
import Solvanta

// The executive's ongoing board: all therapists' open slots, coloured by state, each with its menu.
Item {
    id: screen
    objectName: "executiveOngoingSessionScreen"

    ExecutiveOngoingSessionScreenModel { id: screenModel }

    SlotListView {
        objectName: "executiveOngoingList"
        anchors.fill: parent
        model: screenModel
        onMenuTriggered: (index, entry, source) => screenModel.choose(index, entry, source)
    }
}
