pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// The leave list of a range: loading, error with retry, the empty view, or the cards with
// pull-to-refresh (a mouse drag pulls too). Every refresh takes over the boxes' dates.
AsyncDisplay {
    id: view
    required property LeaveRangeScreenModel model

    shown: model.shown
    errorText: model.errorText
    retryEnabled: model.retryEnabled
    onRetry: model.refresh()

    RefreshTarget {
        anchors.fill: parent
        onRefreshRequested: view.model.refresh()
    }

    dataComponent: Item {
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
            objectName: "leaveList"
            anchors.fill: parent
            visible: !view.model.empty
            model: view.model.cards
            spacing: 8
            topMargin: 4
            bottomMargin: 8
            leftMargin: 8
            rightMargin: 8
            boundsBehavior: Flickable.DragOverBounds
            readonly property bool pulled: contentY < -(topMargin + 64)
            onDragEnded: if (list.pulled) view.model.refresh()

            BusyIndicator {
                objectName: "pullIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -list.contentY - list.topMargin - height
                visible: list.contentY < -list.topMargin - 8
                running: visible
                width: 32
                height: 32
            }

            delegate: LeaveCard {
                width: ListView.view.width - 16
                showsStaffName: view.model.cards.showsStaffName
            }
        }
    }
}
