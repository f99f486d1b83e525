pragma ComponentBehavior: Bound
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

        // Placed by hand rather than by a row layout: the boxes' width follows the row's, which a
        // layout would in turn size from the boxes.
        Item {
            id: row
            // The boxes share the width equally, 4 apart, the button 8 further: as wide as a
            // box for the executive, as wide as its label for the therapist.
            readonly property real boxWidth: searchButton.wide ? (row.width - 12) / 3
                                                               : (row.width - 12 - searchButton.implicitWidth) / 2
            Layout.fillWidth: true
            Layout.margins: 8
            implicitHeight: 48

            DateFieldBox {
                id: fromBox
                objectName: "fromBox"
                width: row.boxWidth
                height: row.height
                accessibleName: "From date"
                dateText: page.model ? page.model.fromDate.text : ""
                onClicked: page.pick(day => page.model.pickFrom(day))
            }
            DateFieldBox {
                id: toBox
                objectName: "toBox"
                x: fromBox.width + 4
                width: row.boxWidth
                height: row.height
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
                topInset: 0
                bottomInset: 0
                font.bold: true
                font.capitalization: Font.MixedCase
                x: toBox.x + toBox.width + 8
                width: searchButton.wide ? row.boxWidth : searchButton.implicitWidth
                height: row.height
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
        // Every refresh takes over the boxes' dates.
        ListFrame {
            id: leaves
            objectName: "leaveListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: page.model
            listName: "leaveList"
            model: page.model?.cards ?? null
            spacing: 8
            margins: 8
            topMargin: 4
            cardColumns: true
            delegate: LeaveCard {
                width: leaves.cardWidth
                height: (GridView.view as CardGrid)?.cardHeight ?? implicitHeight
                showsStaffName: page.model?.cards.showsStaffName ?? false
                onCoverRequested: (index) => page.model.openCover(index)
            }
        }
    }
}
