import QtQuick
import Solvanta

// "VERIFY OTP": a thin progress indicator while checking; disabled after success.
ActionButton {
    objectName: "verifyOtpButton"
    text: "VERIFY OTP"
    progress: Component { ThinProgress { } }
}
