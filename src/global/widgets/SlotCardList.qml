pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// The cards of a slot list, laid out as its SlotListModel says; a pull past the top asks for a
// refresh when the list takes one (a mouse drag pulls too).
ListView {
    id: list
    objectName: "slotList"
    required property SlotListModel cards
    property bool pullEnabled: false

    signal pulledToRefresh()
    signal actionClicked(int index, Item source)
    signal menuTriggered(int index, int entry, Item source)

    model: list.cards
    spacing: list.cards.spacing
    topMargin: 4
    bottomMargin: 8
    leftMargin: list.cards.sideMargin
    rightMargin: list.cards.sideMargin
    boundsBehavior: list.pullEnabled ? Flickable.DragOverBounds : Flickable.StopAtBounds
    reuseItems: true
    readonly property bool pulled: contentY < -(topMargin + 64)
    onDragEnded: if (list.pullEnabled && list.pulled) list.pulledToRefresh()

    BusyIndicator {
        objectName: "pullIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -list.contentY - list.topMargin - height
        visible: list.pullEnabled && list.contentY < -list.topMargin - 8
        running: visible
        width: 32
        height: 32
    }

    delegate: SlotCard {
        width: ListView.view.width - 2 * list.cards.sideMargin
        cardElevation: list.cards.elevation
        rowSpacing: list.cards.rowSpacing
        cardPadding: list.cards.padding
        onActionClicked: (index, source) => list.actionClicked(index, source)
        onMenuTriggered: (index, entry, source) => list.menuTriggered(index, entry, source)
    }
}
