pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The therapist's bell: what changed on the day while the list polled, with the count of what is
// not seen yet; the list opens under it.
IconButton {
    id: bell
    objectName: "changesBell"
    label: changes.accessibleName
    iconName: "notifications"
    // The name is not shown over the open list.
    ToolTip.visible: !list.visible && (bell.hovered || bell.visualFocus)
    onClicked: list.open()

    DayChangesModel { id: changes }

    Rectangle {
        objectName: "changesBadge"
        visible: changes.unseen > 0
        x: bell.width - width - 6
        y: 6
        width: Math.max(18, count.implicitWidth + 8)
        height: 18
        radius: 9
        color: AppColors.red
        Label {
            id: count
            anchors.centerIn: parent
            text: changes.unseen
            color: AppColors.white
            font.pixelSize: 11
            font.bold: true
        }
    }

    Popup {
        id: list
        objectName: "changesList"
        x: bell.width - width
        y: bell.height
        // In the page's units: the list is drawn at the page's scale.
        width: Math.min(340, Responsive.layoutWidth(bell.Window.width) - 16)
        padding: 8
        focus: true
        background: PopupSurface { elevation: 8 }
        onAboutToShow: PopupRegistry.add(list)
        onClosed: PopupRegistry.remove(list)

        ColumnLayout {
            anchors.fill: parent
            spacing: 4
            Label {
                objectName: "noChanges"
                visible: changes.entries.length === 0
                text: "No changes"
                padding: 8
            }
            ListView {
                objectName: "changeRows"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 320)
                clip: true
                model: changes.entries
                delegate: ItemDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "change_" + index
                    width: ListView.view.width
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: row.modelData.text + ", " + row.modelData.noticed
                    contentItem: RowLayout {
                        spacing: 8
                        Label {
                            text: row.modelData.text
                            font.bold: !row.modelData.seen
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        Label {
                            text: row.modelData.noticed
                            color: AppColors.black
                            opacity: 0.7
                        }
                    }
                    FocusRing {}
                }
            }
            DialogButton {
                objectName: "markAllSeen"
                text: "Mark all seen"
                enabled: changes.unseen > 0
                Layout.alignment: Qt.AlignRight
                onClicked: changes.markAllSeen()
            }
        }
    }
}
