import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The calendar of showDate: only the days from the first to the last date can be picked.
// "OK" completes with the selected day; "Cancel", Escape or a tap outside complete with null.
Dialog {
    id: picker

    property date firstDate
    property date initialDate
    property date lastDate
    readonly property DatePickerModel calendar: calendarModel
    property var picked: null
    // Receives the picked day, or null when the picker was dismissed.
    property var whenClosed: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 32 : 340)
    modal: true
    focus: true
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Material.background: AppColors.cardColor
    background: PopupSurface {}
    Overlay.modal: Rectangle {
        color: "#8A000000"
        Accessible.name: "Dismiss"
        Accessible.role: Accessible.Button
    }

    DatePickerModel {
        id: calendarModel
        firstDate: picker.firstDate
        initialDate: picker.initialDate
        lastDate: picker.lastDate
    }

    function pick() {
        const r = calendarModel.result()
        if (r !== null && r !== undefined)
            picker.picked = Object.assign({ date: new Date(r.year, r.month - 1, r.day) }, r)
        picker.close()
    }

    header: Rectangle {
        implicitHeight: headerColumn.implicitHeight + 32
        color: AppColors.primary
        ColumnLayout {
            id: headerColumn
            anchors.fill: parent
            anchors.margins: 16
            anchors.leftMargin: 24
            spacing: 8
            Label {
                text: "SELECT DATE"
                color: AppColors.white
                font.pixelSize: 12
                font.letterSpacing: 1.5
            }
            Label {
                objectName: "pickerSelection"
                text: calendarModel.selectionTitle
                color: AppColors.white
                font.pixelSize: 30
            }
        }
    }

    contentItem: DatePickerCalendar { picker: calendarModel }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        DialogButton {
            objectName: "pickerCancel"
            text: "CANCEL"
            Accessible.name: "Cancel"
            onClicked: picker.close()
        }
        DialogButton {
            objectName: "pickerOk"
            text: "OK"
            enabled: calendarModel.hasSelection
            onClicked: picker.pick()
        }
    }

    // Registered from the start of its entry, so Escape during the animation already closes it.
    onAboutToShow: PopupRegistry.add(picker)
    onClosed: {
        PopupRegistry.remove(picker)
        const report = picker.whenClosed
        if (report)
            report(picker.picked)
        picker.destroy()
    }
}
