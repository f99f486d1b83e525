import QtQuick
import Solvanta

// "VERIFY OTP": a thin progress indicator while checking; disabled after success.
ElevatedButtonWidget {
    id: button
    objectName: "verifyOtpButton"
    property var actionToRun: null

    text: "VERIFY OTP"
    pressAction: model.actionEnabled ? button.actionToRun : null
    child: model.loading ? thinProgress : null

    VerifyOtpButtonModel { id: model }

    Component {
        id: thinProgress
        ThinProgress { }
    }
}
