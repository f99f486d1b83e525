pragma ComponentBehavior: Bound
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
        dashboard.confirmExit()
    }

    // Ctrl+F: the search of the selected tab, as the search button opens it.
    Shortcut {
        objectName: "searchShortcut"
        sequence: "Ctrl+F"
        enabled: dashboard.hasSearch && page.StackView.status === StackView.Active
                 && PopupRegistry.count === 0
        onActivated: dashboard.openSearch()
    }

    DrawerWidget {
        id: drawer
        currentRoute: "DashboardRoute"
        interactive: page.StackView.status === StackView.Active
    }

    header: AppBar {
        RowLayout {
            anchors.fill: parent
            spacing: 0
            IconButton {
                objectName: "menuButton"
                label: "Open menu"
                iconName: "menu"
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
            IconButton {
                objectName: "searchButton"
                visible: dashboard.hasSearch
                label: "Search"
                iconName: "search"
                onClicked: dashboard.openSearch()
            }
            // What changed on the therapist's day; made for therapists only, as it watches their lists.
            Loader {
                objectName: "changesBellLoader"
                active: dashboard.isTherapist
                visible: active
                source: "../../../global/widgets/DayChangesBell.qml"
            }
            IconButton {
                objectName: "logoutButton"
                label: "Logout"
                iconName: "logout"
                onClicked: AppScope.userLogout(page)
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
            // One button per page, made once: a new count changes a label, never the buttons.
            Repeater {
                model: dashboard.tabPages.length
                delegate: TabButton {
                    id: tab
                    required property int index
                    objectName: "tab_" + index
                    text: dashboard.tabLabels[index] ?? ""
                    Accessible.name: text
                    contentItem: Label {
                        text: tab.text
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: tab.checked ? AppColors.primary : AppColors.black
                    }
                    FocusRing { objectName: "focusRing" }
                }
            }
        }

        FreshnessLine {
            freshness: dashboard.freshness
            Layout.fillWidth: true
        }

        SwipeView {
            id: swipe
            objectName: "dashboardPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            clip: true
            onCurrentIndexChanged: dashboard.selectedTab = currentIndex
            // Swiping changes the tab: it reads as the tab it shows.
            Accessible.name: (tabs.currentItem as TabButton)?.text ?? ""

            // The tab pages come from the route table; each board makes its own controller. A page
            // is made when first shown or swiped towards, and kept after: the counts in the tab
            // labels come from the dashboard model, not from the pages.
            Repeater {
                model: dashboard.tabPages
                delegate: Loader {
                    id: tabPage
                    required property url modelData
                    // Wanted by what is shown now; made once wanted, so that a page keeps its state.
                    readonly property bool wanted: SwipeView.isCurrentItem
                                                   || ((swipe.contentItem as ListView)?.moving ?? false)
                    property bool made: false
                    active: made || wanted
                    onWantedChanged: if (tabPage.wanted) tabPage.made = true
                    Component.onCompleted: tabPage.made = tabPage.wanted
                    source: modelData
                }
            }
        }
    }
}
