import QtQuick
import Solvanta

// A therapist's look-ahead: their open slots of a later day, read only.
LookAheadScreen {
    objectName: "TomorrowSessionScreen"
    model: TomorrowSessionScreenModel {}
}
