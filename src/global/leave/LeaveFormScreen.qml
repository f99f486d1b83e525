pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The leave form of both roles: the applicant, the days, the date or dates, the leave type, the
// reason and the button, 20 apart, each under its label. Each role gives its model.
AppPage {
    id: page
    property LeaveFormScreenModel model: null

    DrawerWidget {
        id: drawer
        currentRoute: page.routeName
        interactive: page.StackView.status === StackView.Active
    }

    header: AppTopBar {
        title: "Apply Leave"
        leading: "menu"
        homeAction: true
        onLeadingClicked: drawer.open()
    }

    function pickFrom() {
        DatePickerExtension.showDate(page, page.model.firstDate, page.model.initialDate, page.model.lastDate,
                                     picked => { if (picked) page.model.pickFrom(picked.date) })
    }

    component GroupLabel: Label {
        font.pixelSize: 16
        font.weight: Font.Medium
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Math.max(16, (flick.width - width) / 2)
            y: 20
            width: Math.min(flick.width - 32, 600)
            spacing: 20

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                GroupLabel { text: "Aplicant Name :" }
                Rectangle {
                    objectName: "applicantBox"
                    visible: page.model && !page.model.applicantInField
                    Layout.fillWidth: true
                    implicitHeight: 48
                    radius: 4
                    color: AppColors.focusColor
                    border.width: 1
                    border.color: AppColors.dividerColor
                    Label {
                        objectName: "applicantName"
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: page.model ? page.model.applicant.text : ""
                        font.pixelSize: 16
                    }
                }
                TextFieldWidget {
                    objectName: "applicantField"
                    visible: page.model && page.model.applicantInField
                    Layout.fillWidth: true
                    readOnly: true
                    field: page.model ? page.model.applicant : null
                    accessibleName: "Aplicant Name"
                }
            }
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                GroupLabel { text: "Number Of Days :" }
                TextFieldWidget {
                    objectName: "daysField"
                    Layout.fillWidth: true
                    hintText: "Days"
                    accessibleName: "Number Of Days"
                    keyboardKind: Qt.ImhFormattedNumbersOnly
                    inputFilter: page.model ? page.model.daysFilter : null
                    field: page.model ? page.model.days : null
                    onSubmitted: page.model.submit()
                }
            }
            RowLayout {
                objectName: "dateGroup"
                spacing: page.model ? page.model.columnGap : 0
                Layout.fillWidth: true
                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    GroupLabel {
                        objectName: "fromLabel"
                        text: page.model ? page.model.fromLabel : ""
                    }
                    TextFieldWidget {
                        objectName: "fromDateField"
                        Layout.fillWidth: true
                        hintText: "MM/DD/YYY"
                        accessibleName: page.model ? page.model.fromLabel : ""
                        leadingIcon: "calendar_today"
                        readOnly: true
                        field: page.model ? page.model.fromDate : null
                        onTapped: page.pickFrom()
                    }
                }
                ColumnLayout {
                    spacing: 8
                    visible: page.model && !page.model.singleDay
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    GroupLabel { text: "To Date :" }
                    // Computed from the From date and the days; tapping it does nothing.
                    TextFieldWidget {
                        objectName: "toDateField"
                        Layout.fillWidth: true
                        hintText: "MM/DD/YYY"
                        accessibleName: "To Date"
                        leadingIcon: "calendar_today"
                        readOnly: true
                        field: page.model ? page.model.toDate : null
                    }
                }
            }
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                GroupLabel { text: "Leave type:" }
                DropDownButtonFormFieldWidget {
                    objectName: "leaveTypeField"
                    Layout.fillWidth: true
                    accessibleName: "Leave type"
                    field: page.model ? page.model.leaveType : null
                }
            }
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                GroupLabel { text: "Specify the reson for Leave :" }
                TextFieldWidget {
                    objectName: "reasonField"
                    Layout.fillWidth: true
                    hintText: "Specify reason"
                    accessibleName: "Reason"
                    lineCount: 3
                    field: page.model ? page.model.reason : null
                }
            }
            ActionButton {
                objectName: "applyLeaveButton"
                Layout.fillWidth: true
                text: page.model ? page.model.buttonText : ""
                buttonModel: page.model ? page.model.action : null
                onTriggered: page.model.submit()
            }
        }
    }
}
