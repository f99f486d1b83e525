import QtQuick
import Solvanta

// The therapist's completed tab: today's completed sessions with their actual times.
Item {
    id: screen
    objectName: "completedSessionScreen"

    CompletedSessionScreenModel { id: screenModel }

    SlotCardList {
        objectName: "completedList"
        anchors.fill: parent
        source: screenModel
        cards: screenModel.cards
    }
}
