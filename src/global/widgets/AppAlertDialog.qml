pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// A modal alert: title, text and text actions in order. Tapping outside dismisses it.
Dialog {
    id: dialog
    property string message
    property var actions: []
    signal actionTriggered(string label)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 360)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: "#66000000"
        Accessible.name: "Dismiss"
        Accessible.role: Accessible.Button
    }

    onOpened: PopupRegistry.add(dialog)
    onClosed: PopupRegistry.remove(dialog)

    contentItem: Label {
        objectName: "dialogMessage"
        text: dialog.message
        wrapMode: Text.Wrap
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Repeater {
            model: dialog.actions
            delegate: Button {
                required property string modelData
                objectName: "dialogAction_" + modelData
                text: modelData
                flat: true
                font.capitalization: Font.MixedCase
                Accessible.name: modelData
                Layout.bottomMargin: 8
                Layout.rightMargin: 8
                onClicked: dialog.actionTriggered(modelData)
            }
        }
    }
}
