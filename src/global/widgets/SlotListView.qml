pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// A slot list screen body: loading, error with retry, the empty view, or the cards with
// pull-to-refresh (a mouse drag pulls too).
AsyncDisplay {
    id: view
    required property SlotListScreenModel model
    property bool pullEnabled: true

    signal actionClicked(int index, Item source)
    signal menuTriggered(int index, int entry, Item source)

    shown: model.shown
    errorText: model.errorText
    retryEnabled: true
    onRetry: model.refresh()

    dataComponent: Item {
        // Made only for an empty list: the picture is large and most lists are not empty.
        ComponentHost {
            anchors.fill: parent
            active: view.model.empty
            sourceComponent: EmptyWidget {
                objectName: "emptyView"
                onRefresh: view.model.refresh()
            }
        }
        ListView {
            id: list
            objectName: "slotList"
            anchors.fill: parent
            visible: !view.model.empty
            model: view.model.cards
            spacing: view.model.cards.spacing
            topMargin: 4
            bottomMargin: 8
            leftMargin: 4
            rightMargin: 4
            boundsBehavior: view.pullEnabled ? Flickable.DragOverBounds : Flickable.StopAtBounds
            reuseItems: true
            readonly property bool pulled: contentY < -(topMargin + 64)
            onDragEnded: if (pulled) view.model.refresh()

            BusyIndicator {
                objectName: "pullIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -list.contentY - list.topMargin - height
                visible: list.contentY < -list.topMargin - 8
                running: visible
                width: 32
                height: 32
            }

            delegate: SlotCard {
                width: ListView.view.width - 8
                cardElevation: view.model.cards.elevation
                rowSpacing: view.model.cards.rowSpacing
                onActionClicked: (index, source) => view.actionClicked(index, source)
                onMenuTriggered: (index, entry, source) => view.menuTriggered(index, entry, source)
            }
        }
    }
}
