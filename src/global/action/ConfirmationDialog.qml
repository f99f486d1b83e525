pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The platform's alert dialog over a ConfirmationModel: title, text and text actions in order,
// the last one the yes. Tapping outside, Escape or back dismiss it without an answer.
Dialog {
    id: dialog
    objectName: "confirmDialog"
    required property ConfirmationModel model

    title: dialog.model.title
    parent: Overlay.overlay
    anchors.centerIn: parent
    // In the page's units: the dialog is drawn at the page's scale.
    width: Math.min(Responsive.layoutWidth(parent ? parent.width : 0) - 48, 360)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: PopupSurface {}
    Overlay.modal: Rectangle {
        objectName: "dialogBarrier"
        color: "#66000000"
        Accessible.name: "Dismiss"
        Accessible.role: Accessible.Button
    }

    Connections {
        target: dialog.model
        function onCloseRequested() { dialog.close() }
    }
    onAboutToShow: PopupRegistry.add(dialog)
    onClosed: {
        PopupRegistry.remove(dialog)
        dialog.model.closed()
        dialog.destroy()
    }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            objectName: "dialogMessage"
            text: dialog.model.message
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        // A confirmed request is on its way; the actions stay as they are.
        ProgressBar {
            objectName: "dialogBusy"
            visible: dialog.model.busy
            indeterminate: true
            Layout.fillWidth: true
        }
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Repeater {
            model: dialog.model.actions
            delegate: DialogButton {
                required property string modelData
                required property int index
                objectName: "dialogAction_" + modelData
                text: modelData
                Layout.bottomMargin: 8
                Layout.rightMargin: 8
                onClicked: dialog.model.answer(index === dialog.model.actions.length - 1)
            }
        }
    }
}
