import QtQuick
import Solvanta

// "PASSWORD UPDATE". While the change runs it shows a progress indicator and stays pressable;
// its screen model sends nothing while a change is pending.
ElevatedButtonWidget {
    id: button
    property ActionButtonModel buttonModel: null
    signal triggered()

    objectName: "changePasswordButton"
    text: "PASSWORD UPDATE"
    busy: button.buttonModel !== null && button.buttonModel.loading
    pressAction: () => button.triggered()
}
