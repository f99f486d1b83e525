import QtQuick
import QtQuick.Controls
import Solvanta

// The sign-in screens' title bar: the page's background colour, no elevation, a black back arrow.
ToolBar {
    id: bar
    signal backClicked()

    background: Rectangle { color: AppColors.background }

    IconButton {
        objectName: "backButton"
        label: "Back"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        iconColor: AppColors.black
        onClicked: bar.backClicked()
    }
}
