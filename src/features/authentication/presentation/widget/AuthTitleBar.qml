import QtQuick
import QtQuick.Controls
import Solvanta

// The sign-in screens' title bar: the page's background colour, no elevation, a black back arrow.
ToolBar {
    id: bar
    signal backClicked()

    background: Rectangle { color: AppColors.background }

    ToolButton {
        objectName: "backButton"
        Accessible.name: "Back"
        focusPolicy: Qt.StrongFocus
        anchors.verticalCenter: parent.verticalCenter
        contentItem: AppIcon { name: "arrow_back"; color: AppColors.black }
        onClicked: bar.backClicked()
    }
}
