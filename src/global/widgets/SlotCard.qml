pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// One slot as a card. Everything it shows comes from SlotListModel; the screen decides what
// the action button and the menu entries do.
Pane {
    id: card
    required property int index
    required property color cardColor
    required property color textColor
    required property string title
    required property int titleSize
    required property var rows
    required property string actionLabel
    required property bool actionEnabled
    required property var menuEntries
    property int cardElevation: 4

    signal actionClicked(int index)
    signal menuTriggered(int index, int entry)

    objectName: "slotCard_" + index
    padding: 12
    Material.elevation: cardElevation
    Material.background: cardColor
    Material.roundedScale: Material.ExtraSmallScale

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "slotTitle"
                text: card.title
                color: card.textColor
                font.pixelSize: card.titleSize
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "slotMenuButton"
                visible: card.menuEntries.length > 0
                Accessible.name: "Actions for " + card.title
                contentItem: AppIcon { name: "more_vert"; color: card.textColor }
                onClicked: menu.open()
                implicitHeight: 32
                implicitWidth: 32
                padding: 0

                Menu {
                    id: menu
                    objectName: "slotMenu"
                    onOpened: PopupRegistry.add(menu)
                    onClosed: PopupRegistry.remove(menu)
                    Repeater {
                        model: card.menuEntries
                        delegate: MenuItem {
                            required property var modelData
                            required property int index
                            objectName: "slotMenuEntry_" + index
                            text: modelData.text
                            font.capitalization: Font.MixedCase
                            Accessible.name: modelData.text
                            icon.source: ""
                            leftPadding: 48
                            AppIcon {
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                name: parent.modelData.icon
                            }
                            onTriggered: {
                                menu.close()
                                card.menuTriggered(card.index, index)
                            }
                        }
                    }
                }
            }
        }

        Repeater {
            model: card.rows
            delegate: RowLayout {
                id: row
                required property var modelData
                required property int index
                readonly property bool last: index === card.rows.length - 1
                Layout.fillWidth: true
                Label {
                    text: row.modelData.left
                    color: card.textColor
                    font.pixelSize: row.modelData.leftSize
                    font.bold: true
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    visible: row.modelData.right !== undefined
                    text: row.modelData.right !== undefined ? row.modelData.right : ""
                    color: card.textColor
                    font.pixelSize: row.modelData.rightSize !== undefined ? row.modelData.rightSize : 13
                    font.bold: true
                    horizontalAlignment: Text.AlignRight
                }
                Button {
                    objectName: "slotAction"
                    visible: row.last && card.actionLabel !== ""
                    text: card.actionLabel
                    enabled: card.actionEnabled
                    font.capitalization: Font.MixedCase
                    font.bold: true
                    Material.foreground: AppColors.white
                    Material.background: card.actionLabel === "Complete" ? AppColors.primary : AppColors.blue
                    Material.elevation: 2
                    implicitWidth: 120
                    implicitHeight: 40
                    Accessible.name: card.actionLabel + " " + card.title
                    onClicked: card.actionClicked(card.index)
                }
            }
        }
    }
}
