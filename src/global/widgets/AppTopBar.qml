import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The title bar of the secondary screens: a leading back arrow or menu button, the title, and
// the home action that replaces the whole stack with the dashboard.
AppBar {
    id: bar
    property string title
    property bool centredTitle: false
    // "back", "menu" or "" for none.
    property string leading: "back"
    property bool homeAction: false
    property int titleSize: 20
    property color iconColor: AppColors.black

    signal leadingClicked()

    RowLayout {
        anchors.fill: parent
        spacing: 0
        IconButton {
            objectName: bar.leading === "menu" ? "menuButton" : "backButton"
            visible: bar.leading !== ""
            label: bar.leading === "menu" ? "Open menu" : "Back"
            iconName: bar.leading === "menu" ? "menu" : "arrow_back"
            iconColor: bar.iconColor
            onClicked: bar.leadingClicked()
        }
        Label {
            objectName: "screenTitle"
            text: bar.title
            font.pixelSize: bar.titleSize
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: bar.centredTitle ? Text.AlignHCenter : Text.AlignLeft
            Layout.fillWidth: true
            Layout.leftMargin: bar.leading === "" ? 16 : 0
            // A centred title stays centred on the bar, whatever stands beside it.
            Layout.rightMargin: bar.centredTitle && !bar.homeAction && bar.leading !== "" ? 48 : 0
        }
        IconButton {
            objectName: "homeButton"
            visible: bar.homeAction
            label: "Home"
            iconName: "home"
            iconColor: bar.iconColor
            onClicked: AppScope.router.goHome()
        }
    }
}
