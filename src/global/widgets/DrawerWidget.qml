pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The side menu of the signed-in screens: the user's picture and name, then the entries of the
// user's type with the current screen's entry marked.
Drawer {
    id: drawer
    property alias currentRoute: drawerModel.currentRoute

    objectName: "drawer"
    // In the page's units, as the drawer is drawn at the page's scale; it lies in the window's overlay.
    width: Math.min(Responsive.layoutWidth(parent ? parent.width : 0) * 0.8, 320)
    height: parent ? parent.height / Responsive.scale(parent.width) : 600
    padding: 0
    focus: true
    background: PopupSurface {
        radius: 0
        elevation: 16
        fullHeight: true
    }

    // The picture and the entries are made when the menu first shows (opened or dragged in).
    property bool made: false
    onVisibleChanged: if (drawer.visible) drawer.made = true

    // Qt makes a side drawer's shade as high as the drawer in the drawer's own units, so at the
    // page's scale it would stop short of the window's bottom: the shade reaches down to it.
    Overlay.modal: Item {
        Rectangle {
            width: parent.width
            height: drawer.parent ? drawer.parent.height : parent.height
            color: drawer.Material.backgroundDimColor
        }
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    onAboutToShow: PopupRegistry.add(drawer)
    onClosed: PopupRegistry.remove(drawer)

    DrawerModel { id: drawerModel }

    // A list without inner spacing: the header, then the entries.
    Flickable {
        id: entries
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: entries.width
            spacing: 0

            Rectangle {
                width: column.width
                height: headerColumn.implicitHeight + 32
                color: AppColors.primary
                ColumnLayout {
                    id: headerColumn
                    anchors.centerIn: parent
                    spacing: 4
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        width: 120
                        height: 120
                        radius: 60
                        color: "transparent"
                        clip: true
                        Image {
                            anchors.fill: parent
                            source: drawer.made ? "qrc:/assets/images/user.png" : ""
                            sourceSize.width: 120
                            sourceSize.height: 120
                            fillMode: Image.PreserveAspectCrop
                            layer.enabled: true
                            Accessible.name: "User picture"
                        }
                    }
                    Label {
                        objectName: "drawerStaffName"
                        Layout.alignment: Qt.AlignHCenter
                        text: drawerModel.staffName
                        color: AppColors.white
                        font.bold: true
                    }
                }
            }
            Repeater {
                model: drawer.made ? drawerModel.entries : []
                delegate: DrawerTile {
                    required property var modelData
                    required property int index
                    width: column.width
                    objectName: "drawerTile_" + modelData.title
                    title: modelData.title
                    icon: modelData.icon
                    isSelected: modelData.selected
                    onTap: if (drawerModel.tap(index, entries)) drawer.close()
                }
            }
        }
    }
}
