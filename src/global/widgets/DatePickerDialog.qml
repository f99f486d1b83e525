import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The calendar of showDate: only the days from the first to the last date can be picked.
// "OK" completes with the selected day; "Cancel", Escape or a tap outside complete with null.
Dialog {
    id: picker

    property alias firstDate: calendarModel.firstDate
    property alias initialDate: calendarModel.initialDate
    property alias lastDate: calendarModel.lastDate
    readonly property DatePickerModel calendar: calendarModel
    property var picked: null

    signal completed(var picked)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 32 : 340)
    modal: true
    focus: true
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Material.background: AppColors.cardColor
    Overlay.modal: Rectangle {
        color: "#8A000000"
        Accessible.name: "Dismiss"
        Accessible.role: Accessible.Button
    }

    DatePickerModel { id: calendarModel }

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

    contentItem: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Label {
                objectName: "pickerMonth"
                text: calendarModel.monthTitle
                font.pixelSize: 14
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "previousMonth"
                enabled: calendarModel.canShowPrevious
                Accessible.name: "Previous month"
                contentItem: AppIcon { name: "chevron_left"; opacity: parent.enabled ? 1 : 0.3 }
                onClicked: calendarModel.showPrevious()
            }
            ToolButton {
                objectName: "nextMonth"
                enabled: calendarModel.canShowNext
                Accessible.name: "Next month"
                contentItem: AppIcon { name: "chevron_right"; opacity: parent.enabled ? 1 : 0.3 }
                onClicked: calendarModel.showNext()
            }
        }
        DayOfWeekRow {
            locale: grid.locale
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            delegate: Label {
                text: model.shortName.charAt(0)
                horizontalAlignment: Text.AlignHCenter
                color: Material.hintTextColor
                font.pixelSize: 12
            }
        }
        MonthGrid {
            id: grid
            objectName: "pickerGrid"
            month: calendarModel.shownMonth
            year: calendarModel.shownYear
            locale: Qt.locale("en_US")
            Layout.fillWidth: true
            // Six weeks of 40-high days; the grid does not size itself from its delegates.
            Layout.preferredHeight: 6 * 40
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            // The grid takes the mouse itself; its date goes straight back to C++ (no JS date reading).
            onClicked: (date) => calendarModel.selectDate(date)
            // The calendar views of Qt 6.4 hand their delegates the day through a context `model`,
            // so this file cannot use bound components or required properties.
            delegate: AbstractButton {
                id: cell
                readonly property var day: model
                readonly property bool inMonth: cell.day.month === grid.month
                readonly property bool selectable: inMonth && calendarModel.isSelectable(cell.day.year, cell.day.month, cell.day.day)
                readonly property bool selected: inMonth && calendarModel.hasSelection
                                                 && calendarModel.isSelected(cell.day.year, cell.day.month, cell.day.day)
                objectName: inMonth ? "day_" + cell.day.year + "_" + (cell.day.month + 1) + "_" + cell.day.day : ""
                visible: inMonth
                enabled: selectable
                implicitWidth: 40
                implicitHeight: 40
                focusPolicy: Qt.TabFocus
                Accessible.name: Qt.formatDate(new Date(cell.day.year, cell.day.month, cell.day.day), "d MMMM yyyy")
                onClicked: calendarModel.select(cell.day.year, cell.day.month, cell.day.day)
                background: Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: cell.selected ? AppColors.primary : "transparent"
                    border.width: cell.day.today && !cell.selected ? 1 : 0
                    border.color: AppColors.primary
                }
                contentItem: Label {
                    text: cell.day.day
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 14
                    color: cell.selected ? AppColors.white
                         : !cell.selectable ? Material.hintTextColor
                         : cell.day.today ? AppColors.primary : Material.foreground
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "pickerCancel"
            text: "CANCEL"
            flat: true
            Accessible.name: "Cancel"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "pickerOk"
            text: "OK"
            flat: true
            enabled: calendarModel.hasSelection
            Accessible.name: "OK"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        onAccepted: picker.pick()
        onRejected: picker.close()
    }

    // Registered from the start of its entry, so Escape during the animation already closes it.
    onAboutToShow: PopupRegistry.add(picker)
    onClosed: {
        PopupRegistry.remove(picker)
        picker.completed(picker.picked)
        picker.destroy()
    }
}
