import QtQuick
import Solvanta

// "SIGN IN": a progress indicator and no press while signing in.
ActionButton {
    objectName: "signinButton"
    text: "SIGN IN"
}
