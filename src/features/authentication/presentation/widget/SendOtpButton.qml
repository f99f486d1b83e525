import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// "SEND OTP": a thin progress indicator and no action while asking; opens the code screen after each success.
ElevatedButtonWidget {
    id: button
    objectName: "sendOtpButton"
    property var actionToRun: null
    property alias mobileNoController: model.mobileNoController
    property alias userType: model.userType

    text: "SEND OTP"
    pressAction: model.actionEnabled ? button.actionToRun : null
    child: model.loading ? thinProgress : null

    SendOtpButtonModel { id: model }

    Component {
        id: thinProgress
        ThinProgress { }
    }
}
