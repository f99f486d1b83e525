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
    retryEnabled: model.retryEnabled
    onRetry: model.refresh()

    RefreshTarget {
        anchors.fill: parent
        enabled: view.pullEnabled
        onRefreshRequested: view.model.refresh()
    }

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
        SlotCardList {
            anchors.fill: parent
            visible: !view.model.empty
            cards: view.model.cards
            pullEnabled: view.pullEnabled
            onPulledToRefresh: view.model.refresh()
            onActionClicked: (index, source) => view.actionClicked(index, source)
            onMenuTriggered: (index, entry, source) => view.menuTriggered(index, entry, source)
        }
    }
}
