pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// The month at a glance: a bar for each day the table lists, the taken sessions with the cancelled
// ones stacked on them inside an outline of the allotted count; Sundays shaded, today marked under
// its day, every fifth day named on the axis. One tab stop: the arrows move from bar to bar, Enter
// or Space choose again, and a click chooses a bar.
Control {
    id: chart
    required property SessionReportChart bars

    readonly property real legendHeight: 18
    readonly property real axisHeight: 24

    implicitHeight: 140
    padding: 4
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.List
    Accessible.name: "Sessions per day"
    Accessible.description: chart.bars.chosenName

    Keys.onLeftPressed: chart.bars.step(-1)
    Keys.onRightPressed: chart.bars.step(1)
    Keys.onReturnPressed: chart.bars.chooseCurrent()
    Keys.onEnterPressed: chart.bars.chooseCurrent()
    Keys.onSpacePressed: chart.bars.chooseCurrent()

    // A legend entry: a filled box, or an outline.
    component Swatch: Row {
        property alias text: swatchText.text
        property alias fill: swatchBox.color
        property alias outline: swatchBox.border.width
        spacing: 4
        Rectangle {
            id: swatchBox
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            border.color: AppColors.black
            border.width: 0
        }
        Label {
            id: swatchText
            font.pixelSize: 11
        }
    }

    // A plain child rather than the content item, whose deferred creation would not take ids.
    Item {
        x: chart.leftPadding
        y: chart.topPadding
        width: chart.availableWidth
        height: chart.availableHeight
        Row {
            id: legend
            height: chart.legendHeight
            spacing: 12
            Swatch {
                text: "TAKEN"
                fill: AppColors.primary
            }
            Swatch {
                text: "CANCELLED"
                fill: AppColors.orange
            }
            Swatch {
                text: "ALLOTED"
                fill: "transparent"
                outline: 1
            }
        }
        // The count the full height stands for, beside the right end of its line, in a gutter of
        // its own so that no bar reaches it.
        Label {
            id: scale
            objectName: "chartScale"
            anchors.right: parent.right
            anchors.verticalCenter: plot.top
            text: chart.bars.scaleTop
            font.pixelSize: 10
            color: AppColors.quietText
        }
        Item {
            id: plot
            anchors.top: legend.bottom
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: scale.left
            anchors.rightMargin: 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: chart.axisHeight
            Rectangle {
                width: parent.width
                height: 1
                color: AppColors.dividerColor
            }
        }
        Row {
            id: days
            anchors.top: plot.top
            anchors.left: parent.left
            anchors.right: plot.right
            anchors.bottom: parent.bottom
            Repeater {
                id: dayRepeater
                model: chart.bars
                delegate: Item {
                    id: slot
                    required property int index
                    required property int day
                    required property string axisLabel
                    required property bool hasBar
                    required property bool sunday
                    required property bool today
                    required property real allotted
                    required property real taken
                    required property real cancelled
                    required property string name
                    required property bool chosen

                    objectName: "chartDay_" + slot.day
                    width: days.width / Math.max(1, dayRepeater.count)
                    height: days.height
                    Accessible.role: Accessible.ListItem
                    Accessible.name: slot.name
                    Accessible.ignored: !slot.hasBar
                    Accessible.selectable: slot.hasBar
                    Accessible.selected: slot.chosen
                    Accessible.onPressAction: chart.bars.choose(slot.index)

                    // Over the bar, translucent: a full bar is as wide as its day on a narrow window
                    // and would leave the shade only below the axis.
                    Rectangle {
                        objectName: "sundayShade"
                        visible: slot.sunday
                        z: 1
                        width: parent.width
                        height: parent.height
                        color: AppColors.red
                        opacity: 0.18
                    }
                    Rectangle {
                        objectName: "chosenShade"
                        visible: slot.chosen
                        width: parent.width
                        height: parent.height
                        color: AppColors.primaryContainer
                        border.width: 2
                        border.color: AppColors.primary
                    }
                    Item {
                        id: bar
                        objectName: "chartBar"
                        visible: slot.hasBar
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.max(3, Math.min(24, slot.width * 0.66))
                        height: plot.height
                        Rectangle {
                            id: takenPart
                            objectName: "takenPart"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: bar.height * slot.taken
                            color: AppColors.primary
                        }
                        Rectangle {
                            objectName: "cancelledPart"
                            anchors.bottom: takenPart.top
                            width: parent.width
                            height: bar.height * slot.cancelled
                            color: AppColors.orange
                        }
                        Rectangle {
                            objectName: "allottedOutline"
                            visible: height > 0
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width + 2
                            height: bar.height * slot.allotted
                            color: "transparent"
                            border.width: 1
                            border.color: AppColors.black
                        }
                    }
                    Rectangle {
                        objectName: "todayMark"
                        visible: slot.today
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: plot.height + 1
                        width: 7
                        height: 7
                        rotation: 45
                        color: AppColors.primary
                    }
                    Label {
                        objectName: "axisLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: plot.height + 8
                        text: slot.axisLabel
                        font.pixelSize: 10
                    }
                    TapHandler {
                        enabled: slot.hasBar
                        onTapped: {
                            chart.forceActiveFocus(Qt.MouseFocusReason)
                            chart.bars.choose(slot.index)
                        }
                    }
                }
            }
        }
        // The base line over the bars' feet.
        Rectangle {
            anchors.left: parent.left
            anchors.right: plot.right
            y: plot.y + plot.height
            height: 1
            color: AppColors.black
        }
    }

    FocusRing { }
}
