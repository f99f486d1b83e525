import QtQuick
import Solvanta

// "SEND OTP": a thin progress indicator and no press while asking for a code.
ActionButton {
    objectName: "sendOtpButton"
    text: "SEND OTP"
    progress: Component { ThinProgress { } }
}
