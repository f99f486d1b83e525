import QtQuick
import QtQuick.Controls
import Solvanta

// A board opened through its route rather than as a dashboard tab.
AppPage {
    id: page
    objectName: page.screenName
    // The board screen shown under the back bar.
    property url board

    header: ToolBar {
        ToolButton {
            objectName: "backButton"
            Accessible.name: "Back"
            contentItem: AppIcon { name: "arrow_back" }
            onClicked: page.backAction()
        }
    }
    Loader {
        anchors.fill: parent
        source: page.board
    }
}
