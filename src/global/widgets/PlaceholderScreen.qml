import QtQuick
import QtQuick.Controls
import Solvanta

// Stands in for a screen that is not built yet, so every route can be opened.
AppPage {
    id: page
    objectName: page.screenName
    header: ToolBar {
        ToolButton {
            objectName: "backButton"
            Accessible.name: "Back"
            visible: AppScope.router.depth > 1
            contentItem: AppIcon { name: "arrow_back" }
            onClicked: page.backAction()
        }
        Label {
            anchors.centerIn: parent
            text: page.screenName
            font.bold: true
        }
    }
    Label {
        anchors.centerIn: parent
        text: page.routeName
        color: "gray"
    }
}
