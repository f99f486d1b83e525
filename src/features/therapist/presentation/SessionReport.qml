pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// A therapist's figures of the current or the last month: the totals above the title, the days
// below it, first as a chart of the month and then as the table. Each area shows its own loading
// and error views; the chart draws only what the table shows, and choosing a day on it shows that
// day's row.
AppPage {
    id: page
    objectName: "SessionReport"

    SessionReportScreenModel { id: report }

    DrawerWidget {
        id: drawer
        currentRoute: "SessionReportRoute"
        interactive: page.StackView.status === StackView.Active
    }

    header: AppTopBar {
        title: "Session Report"
        leading: "menu"
        homeAction: true
        onLeadingClicked: drawer.open()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        // The summary takes one part, the table three parts of the height the chooser and the title
        // leave; the chart takes its height from the table's parts, so the totals keep theirs.
        readonly property real areas: Math.max(0, height - chooser.height - title.height - 3 * spacing)
        readonly property real chartSpace: chart.visible ? chart.Layout.preferredHeight + spacing : 0

        DropDownButtonFormFieldWidget {
            id: chooser
            objectName: "monthField"
            Layout.fillWidth: true
            field: report.month
            accessibleName: "Month"
        }
        ListFrame {
            id: summary
            objectName: "summaryArea"
            Layout.fillWidth: true
            Layout.preferredHeight: column.areas / 4
            source: report.summary
            listName: "summaryList"
            model: report.summary.boxes
            spacing: 8
            clipsRows: true
            // A month without figures shows no boxes, and no empty view.
            emptyViewEnabled: false
            delegate: SessionSummaryBox {
                required property var modelData
                width: summary.rowWidth
                totals: modelData
            }
        }
        Label {
            id: title
            objectName: "reportTitle"
            text: report.title
            font.pixelSize: 16
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        SessionMonthChart {
            id: chart
            objectName: "monthChart"
            bars: report.chart
            visible: report.chart.shown
            Layout.fillWidth: true
            Layout.preferredHeight: 140
        }
        SessionDetailTable {
            id: table
            objectName: "tableArea"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(0, column.areas * 3 / 4 - column.chartSpace)
            area: report.details
            highlightedRow: report.chart.chosenRow
        }
    }

    Connections {
        target: report.chart
        function onDayChosen(row: int) {
            table.showRow(row)
        }
    }
}
