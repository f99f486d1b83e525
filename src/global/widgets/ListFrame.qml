pragma ComponentBehavior: Bound
import QtQuick
import Solvanta

// The frame of every list: the loading view, the error view with its retry, the empty view or the
// rows. Pulled 64 past its top (a mouse drag pulls too) the list is fetched again; it can always
// be dragged, even when it is short or empty. Its user gives the rows (model, delegate, margins,
// spacing) and the screen model they come from. A list of cards stands in columns in a wide
// window; its delegate takes `cardWidth`, and in columns the height its CardGrid gives.
AsyncDisplay {
    id: frame

    // What the list shows and how it is fetched again. Without one the rows are always shown.
    property AsyncListScreenModel source: null
    property var model
    property Component delegate: null
    // Fixed above the rows, and shown with them only.
    property Component header: null
    // The name of the list view itself.
    property string listName: "list"
    property bool pullEnabled: true
    // Whether an empty list shows the picture with "REFRESH" instead of its rows, and the line
    // under the picture that says what the emptiness means.
    property bool emptyViewEnabled: true
    property string emptyMessage
    property bool reuseItems: false
    property bool clipsRows: false
    property real spacing: 0
    property real margins: 0
    property real topMargin: margins
    property real bottomMargin: margins
    property real leftMargin: margins
    property real rightMargin: margins
    // The width of a row between the side margins.
    readonly property real rowWidth: width - leftMargin - rightMargin
    // Whether the rows are cards that may stand in columns.
    property bool cardColumns: false
    readonly property int columns: cardColumns ? Responsive.cardColumns(Window.width) : 1
    readonly property real columnGap: 8
    readonly property real cardWidth: columns > 1 ? Math.floor((rowWidth + columnGap) / columns) - columnGap : rowWidth
    readonly property bool showsEmptyView: emptyViewEnabled && source !== null && source.empty

    function refresh() {
        if (frame.source)
            frame.source.refresh()
    }

    shown: source ? source.shown : AsyncShown.Data
    errorText: source ? source.errorText : ""
    retryEnabled: source ? source.retryEnabled : false
    onRetry: frame.refresh()

    RefreshTarget {
        anchors.fill: parent
        enabled: frame.pullEnabled && frame.source !== null
        onRefreshRequested: frame.refresh()
    }

    dataComponent: Item {
        ComponentHost {
            id: top
            anchors.left: parent.left
            anchors.right: parent.right
            height: implicitHeight
            active: frame.header !== null
            sourceComponent: frame.header
        }
        // Made only for an empty list: the picture is large and most lists are not empty.
        ComponentHost {
            anchors.fill: rows
            active: frame.showsEmptyView
            sourceComponent: EmptyWidget {
                objectName: "emptyView"
                message: frame.emptyMessage
                onRefresh: frame.refresh()
            }
        }
        ComponentHost {
            id: rows
            anchors.top: top.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !frame.showsEmptyView
            sourceComponent: frame.columns > 1 ? columnView : rowView
        }
        Component {
            id: rowView
            ListView {
                id: list
                objectName: frame.listName
                clip: frame.clipsRows
                model: frame.model
                delegate: frame.delegate
                spacing: frame.spacing
                topMargin: frame.topMargin
                bottomMargin: frame.bottomMargin
                leftMargin: frame.leftMargin
                rightMargin: frame.rightMargin
                reuseItems: frame.reuseItems
                boundsBehavior: Flickable.DragOverBounds
                PullIndicator {
                    view: list
                    pullEnabled: frame.pullEnabled
                    onRefreshRequested: frame.refresh()
                }
                FocusIntoView { view: list }
            }
        }
        Component {
            id: columnView
            CardGrid {
                id: grid
                objectName: frame.listName
                columns: frame.columns
                gap: frame.columnGap
                clip: frame.clipsRows
                model: frame.model
                delegate: frame.delegate
                topMargin: frame.topMargin
                bottomMargin: frame.bottomMargin
                leftMargin: frame.leftMargin
                rightMargin: frame.rightMargin - frame.columnGap
                // A Qt 6.4 grid that reuses its cards leaves a removed card on screen, menu and all.
                reuseItems: false
                boundsBehavior: Flickable.DragOverBounds
                PullIndicator {
                    view: grid
                    pullEnabled: frame.pullEnabled
                    onRefreshRequested: frame.refresh()
                }
                FocusIntoView { view: grid }
            }
        }
    }
}
