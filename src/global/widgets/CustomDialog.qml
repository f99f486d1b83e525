import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// A modal dialog around content made by the caller. Tapping outside, Escape or back dismiss it
// with no value; the content closes it with a value through closeWith().
Dialog {
    id: dialog

    // Made by CustomDialogExtension from the caller's component.
    property Component content: null
    property var closeValue: null
    property Item contentObject: null

    signal completed(var value)

    function closeWith(value) {
        dialog.closeValue = value
        dialog.close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    // Kept inside the screen with the platform dialog's inset from its edges.
    margins: 24
    width: Math.min(implicitWidth, parent ? parent.width - 48 : implicitWidth)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Material.background: AppColors.cardColor
    Overlay.modal: Rectangle {
        objectName: "dialogBarrier"
        color: "#8A000000"
        Accessible.name: "Dismiss"
        Accessible.role: Accessible.Button
    }

    contentItem: Item {
        id: holder
        implicitWidth: dialog.contentObject ? dialog.contentObject.implicitWidth : 0
        implicitHeight: dialog.contentObject ? dialog.contentObject.implicitHeight : 0
    }

    // Made with createObject, not a Loader, so content from files with bound components works.
    Component.onCompleted: {
        if (!dialog.content)
            return
        dialog.contentObject = dialog.content.createObject(holder)
        dialog.contentObject.anchors.fill = holder
        if ("dialog" in dialog.contentObject)
            dialog.contentObject.dialog = dialog
    }

    // Registered from the start of its entry, so Escape during the animation already closes it.
    onAboutToShow: PopupRegistry.add(dialog)
    onClosed: {
        PopupRegistry.remove(dialog)
        dialog.completed(dialog.closeValue)
        dialog.destroy()
    }
}
