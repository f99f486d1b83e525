import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The bottom warning bar: "Warning !", the message, a pulsing orange tip icon and "OK".
Item {
    id: bar

    property string message
    // "OK" was pressed: the bar is dismissed with the result true.
    signal dismissed(bool result)

    implicitWidth: 360
    implicitHeight: row.implicitHeight + 32

    Rectangle {
        id: ground
        anchors.fill: parent
        color: AppColors.secondaryHeader
        ElevationShadow { elevation: 5 }
    }
    Rectangle {
        objectName: "warningIndicator"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 4
        color: AppColors.orange
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 12

        AppIcon {
            id: tip
            objectName: "warningIcon"
            name: "tips_and_updates"
            size: 28
            color: AppColors.orange
            Layout.alignment: Qt.AlignVCenter

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: bar.visible
                NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.35; to: 1; duration: 800; easing.type: Easing.InOutQuad }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "warningTitle"
                text: "Warning !"
                font.pixelSize: 16
                font.bold: true
                font.letterSpacing: 1
                color: AppColors.black
                Layout.fillWidth: true
            }
            Label {
                objectName: "warningMessage"
                text: bar.message
                font.pixelSize: 14
                color: AppColors.black
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Button {
            objectName: "warningOk"
            text: "OK"
            flat: true
            Accessible.name: "OK"
            Material.foreground: AppColors.primary
            Layout.alignment: Qt.AlignVCenter
            onClicked: bar.dismissed(true)
            FocusRing { objectName: "focusRing" }
        }
    }
}
