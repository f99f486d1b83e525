import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// One leave application: the decision's colour, dense rows of white bold text. The executive's
// cards name the applicant first.
Pane {
    id: card
    required property int index
    required property color cardColor
    required property string staffName
    required property string leaveType
    required property string days
    required property string leaveFrom
    required property string leaveTo
    required property string leaveStatus
    // What its colour shows, in words.
    required property string stateText
    property bool showsStaffName: false
    // The executive's cards of leave not rejected offer the sessions to cover.
    required property bool coversSessions
    signal coverRequested(int index)

    objectName: "leaveCard_" + index
    Accessible.description: card.stateText
    padding: 12
    topPadding: 8
    bottomPadding: 8
    background: Rectangle {
        color: card.cardColor
        radius: 4
        ElevationShadow { elevation: 4 }
    }

    component CardText: Label {
        color: AppColors.white
        font.bold: true
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    ColumnLayout {
        width: parent.width
        spacing: 4

        CardText {
            objectName: "leaveStaffName"
            visible: card.showsStaffName
            text: card.staffName
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            CardText {
                objectName: "leaveType"
                text: card.leaveType
                Layout.fillWidth: true
            }
            CardText {
                objectName: "leaveDays"
                text: card.days
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            CardText {
                objectName: "leaveFrom"
                text: card.leaveFrom
                font.pixelSize: 10
            }
            CardText {
                text: "to"
                font.pixelSize: 10
            }
            CardText {
                objectName: "leaveTo"
                text: card.leaveTo
                font.pixelSize: 10
                Layout.fillWidth: true
            }
            CardText {
                objectName: "leaveStatus"
                text: card.leaveStatus
                font.pixelSize: 10
            }
        }
        Button {
            id: coverButton
            objectName: "coverButton"
            visible: card.coversSessions
            flat: true
            text: "Sessions to cover"
            Accessible.name: "Sessions to cover for " + card.staffName
            focusPolicy: Qt.StrongFocus
            font.bold: true
            font.capitalization: Font.MixedCase
            Material.foreground: AppColors.white
            topInset: 0
            bottomInset: 0
            Layout.alignment: Qt.AlignRight
            onClicked: card.coverRequested(card.index)
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            FocusRing { objectName: "focusRing" }
        }
    }
}
