import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// One side-menu entry: icon then label in a pill; the marked entry is on the primary colour.
Item {
    id: tile
    property string title
    property string icon
    property bool isSelected: false
    signal tap()

    implicitHeight: 44

    ItemDelegate {
        id: entry
        objectName: "drawerEntry_" + tile.title
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 10
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        focusPolicy: Qt.StrongFocus
        Accessible.name: tile.title
        Accessible.role: Accessible.MenuItem
        background: Rectangle {
            radius: 50
            color: tile.isSelected ? AppColors.primary : (entry.hovered ? "#0F000000" : "transparent")
        }
        contentItem: Row {
            spacing: 16
            leftPadding: 8
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: tile.icon
                color: tile.isSelected ? AppColors.white : AppColors.black
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: tile.title
                color: tile.isSelected ? AppColors.white : AppColors.black
                font.pixelSize: 15
            }
        }
        FocusRing {
            radius: 50
            border.color: tile.isSelected ? AppColors.white : AppColors.primary
        }
        onClicked: tile.tap()
        Keys.onReturnPressed: tile.tap()
    }
}
