import QtQuick
import Solvanta

// The executive's look-ahead: every therapist's slots of a later day, each with the planning entries.
LookAheadScreen {
    id: screen
    objectName: "ExeTomorrowSessionScreen"
    model: ExeTomorrowSessionScreenModel { id: screenModel }
    onMenuTriggered: (index, entry, source) => screenModel.choose(index, entry, source)
}
