pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// The frame of every list: the loading view, the error view with its retry, the empty view or the
// rows. Pulled 64 past its top (a mouse drag pulls too) the list is fetched again; it can always
// be dragged, even when it is short or empty. Its user gives the rows (model, delegate, margins,
// spacing) and the screen model they come from.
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
    // Whether an empty list shows the picture with "REFRESH" instead of its rows.
    property bool emptyViewEnabled: true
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
            anchors.fill: list
            active: frame.showsEmptyView
            sourceComponent: EmptyWidget {
                objectName: "emptyView"
                onRefresh: frame.refresh()
            }
        }
        ListView {
            id: list
            objectName: frame.listName
            anchors.top: top.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !frame.showsEmptyView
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
            readonly property bool pulled: contentY < originY - topMargin - 64
            onDragEnded: if (frame.pullEnabled && list.pulled) frame.refresh()

            BusyIndicator {
                objectName: "pullIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                y: list.originY - list.contentY - list.topMargin - height
                visible: frame.pullEnabled && list.contentY < list.originY - list.topMargin - 8
                running: visible
                width: 32
                height: 32
            }
        }
    }
}
