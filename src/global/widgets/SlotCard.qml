pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// One slot as a card. Everything it shows comes from SlotListModel; the screen decides what
// the action button and the menu entries do. Signals carry the card so a flow can tell whether
// it is still on screen.
Pane {
    id: card
    required property int index
    required property color cardColor
    required property color textColor
    required property string title
    required property int titleSize
    // "Actions for A. S." and "Start A. S.": names that carry the title, as hidden as it is.
    required property string menuName
    required property string actionName
    required property var rows
    required property string actionLabel
    required property bool actionEnabled
    required property string actionNote
    required property color actionColor
    required property var menuEntries
    // "Late 12 min" or "Over 5 min"; empty for most cards.
    required property string chip
    // Its state in words (what its colour shows) and its chip.
    required property string description
    property int cardElevation: 4
    property int rowSpacing: 8
    property int cardPadding: 12
    // Space kept clear at either side of the card within its width.
    property int sideInset: 0
    property Menu menu: null

    signal actionClicked(int index, Item source)
    signal menuTriggered(int index, int entry, Item source)

    objectName: "slotCard_" + index
    Accessible.description: card.description
    // A card whose slot left the list is kept for reuse: its menu must not act on the next slot.
    ListView.onPooled: card.menu?.close()
    padding: card.cardPadding
    leftPadding: card.cardPadding + card.sideInset
    rightPadding: card.cardPadding + card.sideInset
    leftInset: card.sideInset
    rightInset: card.sideInset
    background: Rectangle {
        color: card.cardColor
        radius: 2
        ElevationShadow { elevation: card.cardElevation }
    }

    ColumnLayout {
        width: parent.width
        spacing: card.rowSpacing

        RowLayout {
            Layout.fillWidth: true
            // The service's texts are shown as plain text: markup in a name must not turn into
            // formatting, links or images.
            Label {
                objectName: "slotTitle"
                text: card.title
                textFormat: Text.PlainText
                color: card.textColor
                font.pixelSize: card.titleSize
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            // The chip comes and goes with the clock: its slot stays in the row and only narrows,
            // since a row does not always place a child that turns visible after it was laid out.
            Item {
                Layout.preferredWidth: chipLabel.visible ? chipLabel.implicitWidth : 0
                Layout.preferredHeight: chipLabel.implicitHeight
                Label {
                    id: chipLabel
                    objectName: "slotChip"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.chip !== ""
                    text: card.chip
                    color: AppColors.white
                    font.pixelSize: 11
                    font.bold: true
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 2
                    bottomPadding: 2
                    // Dark enough for white text on every card colour.
                    background: Rectangle {
                        color: Qt.rgba(0, 0, 0, 0.6)
                        radius: height / 2
                    }
                }
            }
            IconButton {
                id: menuButton
                objectName: "slotMenuButton"
                visible: card.menuEntries.length > 0
                label: card.menuName
                iconName: "more_vert"
                iconColor: card.textColor
                ringColor: card.textColor
                // The menu is made on the first tap: a list shows many cards and few menus.
                onClicked: {
                    if (!card.menu)
                        card.menu = menuComponent.createObject(menuButton)
                    card.menu.open()
                }
                implicitHeight: 32
                implicitWidth: 32
                padding: 0
                Layout.preferredHeight: 24
            }
        }

        // By count, so that a poll changing a text of the card keeps its rows and only retexts them.
        Repeater {
            model: card.rows.length
            delegate: RowLayout {
                id: row
                required property int index
                readonly property var modelData: card.rows[row.index]
                readonly property bool last: index === card.rows.length - 1
                Layout.fillWidth: true
                Label {
                    objectName: "slotRow" + row.index + "Left"
                    text: row.modelData.left
                    textFormat: Text.PlainText
                    color: card.textColor
                    font.pixelSize: row.modelData.leftSize
                    font.bold: true
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "slotRow" + row.index + "Right"
                    visible: row.modelData.right !== undefined
                    text: visible ? row.modelData.right : ""
                    textFormat: Text.PlainText
                    color: card.textColor
                    font.pixelSize: visible ? row.modelData.rightSize : 13
                    font.bold: true
                    horizontalAlignment: Text.AlignRight
                }
                // Only the last row carries the action button.
                ComponentHost {
                    active: row.last && card.actionLabel !== ""
                    visible: active
                    Layout.minimumWidth: 120
                    Layout.minimumHeight: 40
                    sourceComponent: Button {
                        id: action
                        objectName: "slotAction"
                        text: card.actionLabel
                        enabled: card.actionEnabled
                        font.capitalization: Font.MixedCase
                        font.bold: true
                        Material.foreground: AppColors.white
                        topInset: 0
                        bottomInset: 0
                        Accessible.name: card.actionName
                        Accessible.description: card.actionNote
                        onClicked: card.actionClicked(card.index, card)
                        background: RaisedButtonBackground {
                            button: action
                            color: action.enabled ? card.actionColor : action.Material.buttonDisabledColor
                            elevation: action.enabled ? 2 : 0
                        }
                    }
                }
            }
        }
    }

    Component {
        id: menuComponent
        Menu {
            id: menu
            objectName: "slotMenu"
            y: menuButton.height
            width: 248
            background: PopupSurface {
                implicitWidth: 200
                implicitHeight: 48
                elevation: 8
            }
            onAboutToShow: PopupRegistry.add(menu)
            onClosed: PopupRegistry.remove(menu)
            Repeater {
                model: card.menuEntries
                delegate: MenuItem {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "slotMenuEntry_" + index
                    text: modelData.text
                    font.capitalization: Font.MixedCase
                    Accessible.name: modelData.text
                    leftPadding: 48
                    FocusRing {}
                    AppIcon {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.icon
                    }
                    onTriggered: {
                        menu.close()
                        card.menuTriggered(card.index, entry.index, menuButton)
                    }
                }
            }
        }
    }
}
