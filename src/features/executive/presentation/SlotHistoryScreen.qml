pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// Who changed one session and how, oldest first, under the session it is about.
AppPage {
    id: page
    objectName: "SlotHistoryScreen"
    required property allotSlots allotSlots

    SlotHistoryScreenModel {
        id: history
        allotSlots: page.allotSlots
    }

    header: AppTopBar {
        title: "Session history"
        onLeadingClicked: page.backAction()
    }

    // The text keeps a phone's width in a wide window, centred.
    readonly property real sideMargin: Math.max(12, (page.width - 600) / 2)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "historySession"
            text: history.session
            // Names and reasons come from the service: never read as markup.
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: AppColors.primary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            Layout.leftMargin: page.sideMargin
            Layout.rightMargin: page.sideMargin
            Layout.topMargin: 12
            Layout.bottomMargin: 4
        }
        ListFrame {
            id: rows
            objectName: "historyView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: history
            listName: "historyList"
            model: history.rows
            emptyMessage: history.emptyText
            leftMargin: page.sideMargin
            rightMargin: page.sideMargin
            topMargin: 4
            bottomMargin: 12
            delegate: Pane {
                id: row
                required property int index
                required property string when
                required property string what
                required property string text
                objectName: "historyRow_" + index
                width: rows.rowWidth
                padding: 10
                Accessible.role: Accessible.ListItem
                Accessible.name: row.text
                background: Rectangle {
                    color: AppColors.cardColor
                    // A line under each change but the last.
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppColors.dividerColor
                        visible: row.index < history.rows.count - 1
                    }
                }
                RowLayout {
                    width: parent.width
                    spacing: 12
                    Label {
                        objectName: "historyWhen"
                        text: row.when
                        textFormat: Text.PlainText
                        font.bold: true
                        Layout.alignment: Qt.AlignTop
                    }
                    Label {
                        objectName: "historyWhat"
                        text: row.what
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
