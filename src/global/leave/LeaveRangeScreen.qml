import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The leave status of both roles: the From and To boxes with the search button, then the list of
// the range last searched. Each role gives its model.
AppPage {
    id: page
    property LeaveRangeScreenModel model: null

    DrawerWidget {
        id: drawer
        currentRoute: page.routeName
        interactive: page.StackView.status === StackView.Active
    }

    header: AppTopBar {
        title: "Leave Status"
        leading: "menu"
        homeAction: true
        onLeadingClicked: drawer.open()
    }

    // A picked day goes to `write`; dismissing the picker changes nothing.
    function pick(write) {
        DatePickerExtension.showDate(page, page.model.firstDate, page.model.initialDate, page.model.lastDate,
                                     picked => { if (picked) write(picked.date) })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 4

            DateFieldBox {
                objectName: "fromBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accessibleName: "From date"
                dateText: page.model ? page.model.fromDate.text : ""
                onClicked: page.pick(day => page.model.pickFrom(day))
            }
            DateFieldBox {
                objectName: "toBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accessibleName: "To date"
                dateText: page.model ? page.model.toDate.text : ""
                onClicked: page.pick(day => page.model.pickTo(day))
            }
            Button {
                id: searchButton
                objectName: "searchButton"
                readonly property bool wide: page.model !== null && page.model.searchAsWideAsBox
                text: page.model ? page.model.searchText : ""
                Accessible.name: "Search"
                focusPolicy: Qt.StrongFocus
                implicitHeight: 48
                topInset: 0
                bottomInset: 0
                font.bold: true
                font.capitalization: Font.MixedCase
                Layout.leftMargin: 4
                Layout.fillWidth: searchButton.wide
                Layout.preferredWidth: searchButton.wide ? 1 : searchButton.implicitWidth
                background: RaisedButtonBackground {
                    button: searchButton
                    radius: 0
                    color: AppColors.cardColor
                    border.width: 1
                    border.color: AppColors.black
                    elevation: searchButton.down ? 8 : (page.model ? page.model.searchElevation : 2)
                }
                onClicked: page.model.search()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
        LeaveListView {
            objectName: "leaveListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.model
        }
    }
}
