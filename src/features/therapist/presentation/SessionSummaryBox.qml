import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// One entry of the month's summary: a thin-bordered box of two rows, a total at each end.
Rectangle {
    id: box
    // The entry's values as text: allotted, taken, cancelled, assessment.
    property var totals: ({})

    implicitHeight: grid.implicitHeight + 24
    color: "transparent"
    border.width: 1
    border.color: AppColors.black

    component Total: ColumnLayout {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        spacing: 2
        Label {
            id: labelText
            font.bold: true
        }
        Label {
            id: valueText
            font.pixelSize: 15
            font.bold: true
        }
    }

    GridLayout {
        id: grid
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        columns: 2
        rowSpacing: 12
        columnSpacing: 12

        Total {
            label: "Total Alloted"
            value: box.totals.allotted ?? ""
            valueName: "totalAllotted"
            Layout.alignment: Qt.AlignLeft
        }
        Total {
            label: "Total Taken"
            value: box.totals.taken ?? ""
            valueName: "totalTaken"
            Layout.alignment: Qt.AlignRight
        }
        Total {
            label: "Total Cancelled"
            value: box.totals.cancelled ?? ""
            valueName: "totalCancelled"
            Layout.alignment: Qt.AlignLeft
        }
        Total {
            label: "Total Assesment"
            value: box.totals.assessment ?? ""
            valueName: "totalAssessment"
            Layout.alignment: Qt.AlignRight
        }
    }
}
