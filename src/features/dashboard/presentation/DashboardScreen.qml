import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The home screen of both user types: title, actions, counted tabs and their swipeable pages.
AppPage {
    id: page
    objectName: "DashboardScreen"

    DashboardModel { id: dashboard }

    function backAction() {
        exitDialog.open()
    }

    DrawerWidget {
        id: drawer
        currentRoute: "DashboardRoute"
        interactive: page.StackView.status === StackView.Active
    }

    UserLogoutDialog { id: logoutDialog }

    AppAlertDialog {
        id: exitDialog
        objectName: "exitDialog"
        title: "Confirm Exit"
        message: "Do you really want to exit the app?"
        actions: ["No", "Yes"]
        onActionTriggered: (label) => {
            exitDialog.close()
            if (label === "Yes")
                AppScope.router.back()
        }
    }

    header: ToolBar {
        Material.background: AppColors.appBar
        Material.foreground: AppColors.black
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                objectName: "menuButton"
                Accessible.name: "Open menu"
                contentItem: AppIcon { name: "menu" }
                onClicked: drawer.open()
            }
            Label {
                objectName: "dashboardTitle"
                text: dashboard.title
                font.pixelSize: dashboard.isTherapist ? 20 : 18
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "searchButton"
                visible: dashboard.hasSearch
                Accessible.name: "Search"
                contentItem: AppIcon { name: "search" }
                onClicked: dashboard.openSearch()
            }
            ToolButton {
                objectName: "logoutButton"
                Accessible.name: "Logout"
                contentItem: AppIcon { name: "logout" }
                onClicked: logoutDialog.open()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs
            objectName: "dashboardTabs"
            Layout.fillWidth: true
            currentIndex: swipe.currentIndex
            onCurrentIndexChanged: dashboard.selectedTab = currentIndex
            Repeater {
                model: dashboard.tabLabels
                delegate: TabButton {
                    required property string modelData
                    required property int index
                    objectName: "tab_" + index
                    Accessible.name: modelData
                    contentItem: Label {
                        text: parent.modelData
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: parent.checked ? AppColors.primary : AppColors.black
                    }
                }
            }
        }

        SwipeView {
            id: swipe
            objectName: "dashboardPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            clip: true
            onCurrentIndexChanged: dashboard.selectedTab = currentIndex

            Repeater {
                model: dashboard.tabLabels.length
                delegate: Loader {
                    required property int index
                    sourceComponent: page.pageAt(index)
                }
            }
        }
    }

    // The tab pages in tab order; each board makes its own controller.
    function pageAt(index) {
        if (dashboard.isTherapist)
            return [onGoingPage, completedPage][index]
        return [executiveOngoingPage, executiveCompletedPage, executiveCancelledPage][index]
    }
    Component { id: onGoingPage; OnGoingSessionScreen { } }
    Component { id: completedPage; CompletedSessionScreen { } }
    Component { id: executiveOngoingPage; ExecutiveOngoingSessionScreen { } }
    Component { id: executiveCompletedPage; ExecutiveCompletedSessionScreen { } }
    Component { id: executiveCancelledPage; ExecutiveCancelledSessionScreen { } }
}
