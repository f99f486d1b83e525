pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// The month's days: a header row on the primary colour, then one row per day in five equal
// columns, red on Sundays. An empty month shows the header alone. A day chosen on the chart is
// outlined and scrolled into sight.
ListFrame {
    id: table
    required property SessionDetailArea area
    property int highlightedRow: -1

    // Scrolls the list just enough to show the row whole.
    function showRow(row: int) {
        const view = table.rowsView()
        if (view && row >= 0 && row < view.count)
            view.positionViewAtIndex(row, ListView.Contain)
    }
    // The frame keeps its list view to itself: it is what the rows' host made, under the list's name.
    function rowsView(): ListView {
        const hosts = table.shownItem ? table.shownItem.children : []
        for (let i = 0; i < hosts.length; ++i) {
            const made = hosts[i].object
            if (made && made.objectName === table.listName)
                return made as ListView
        }
        return null
    }

    source: table.area
    listName: "tableRows"
    model: table.area.rows
    clipsRows: true
    emptyViewEnabled: false

    // A fifth of its row.
    component Cell: Label {
        width: parent ? parent.width / 5 : 0
        height: parent ? parent.height : 0
        leftPadding: 2
        rightPadding: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Long texts shrink to fit their fifth of the width.
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        font.pixelSize: 14
    }

    header: Rectangle {
        objectName: "tableHeader"
        implicitHeight: 44
        color: AppColors.primary
        Row {
            anchors.fill: parent
            Repeater {
                model: table.area.columns
                delegate: Cell {
                    required property string modelData
                    objectName: "column_" + modelData
                    text: modelData
                    font.bold: true
                    color: AppColors.cardColor
                }
            }
        }
    }
    delegate: Rectangle {
        id: row
        required property var modelData
        required property int index
        objectName: "reportRow_" + index
        readonly property bool highlighted: row.index === table.highlightedRow
        width: table.rowWidth
        height: 40
        color: row.modelData.sunday ? AppColors.red : AppColors.cardColor
        Row {
            anchors.fill: parent
            Repeater {
                model: row.modelData.cells
                delegate: Cell {
                    required property string modelData
                    required property int index
                    objectName: "cell_" + index
                    text: modelData
                }
            }
        }
        Rectangle {
            objectName: "rowHighlight"
            visible: row.highlighted
            anchors.fill: parent
            color: "transparent"
            border.width: 3
            border.color: AppColors.primary
        }
    }
}
