import QtQuick
import Solvanta

// The button of an action: while the action runs it shows a progress indicator (or the given
// child) and takes no press; otherwise a press emits triggered().
ElevatedButtonWidget {
    id: button
    property ActionButtonModel buttonModel: null
    // Shown in place of the label while the action runs; the default is a small progress indicator.
    property Component progress: null
    signal triggered()

    busy: button.progress === null && button.buttonModel !== null && button.buttonModel.loading
    child: button.progress !== null && button.buttonModel !== null && button.buttonModel.loading ? button.progress : null
    pressAction: button.buttonModel !== null && button.buttonModel.actionEnabled ? () => button.triggered() : null
}
