import QtQuick
import Solvanta

// "SIGN IN": a progress indicator and no action while signing in; reacts through its model.
ElevatedButtonWidget {
    id: button
    objectName: "signinButton"
    // The press action the screen gives.
    property var actionToRun: null

    text: "SIGN IN"
    busy: model.loading
    pressAction: model.actionEnabled ? button.actionToRun : null

    SigninButtonModel { id: model }
}
