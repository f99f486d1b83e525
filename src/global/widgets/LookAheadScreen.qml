import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The frame of the look-ahead lists: the drawer, the date row and the list of the date in the
// field. Each role gives its model.
AppPage {
    id: page
    property LookAheadScreenModel model: null
    // The card menu's choice, for lists whose cards have one.
    signal menuTriggered(int index, int entry, Item source)

    DrawerWidget {
        id: drawer
        currentRoute: page.routeName
        interactive: page.StackView.status === StackView.Active
    }

    header: AppTopBar {
        title: "Tomorrow Session"
        leading: "menu"
        homeAction: true
        onLeadingClicked: drawer.open()
    }

    function pickDate() {
        if (!page.model)
            return
        DatePickerExtension.showDate(page, page.model.firstDate, page.model.firstDate, page.model.lastDate,
                                     picked => { if (picked) page.model.pick(picked.date) })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 4

            TextFieldWidget {
                objectName: "dateField"
                Layout.fillWidth: true
                field: page.model ? page.model.date : null
                hintText: "MM/DD/YYY"
                accessibleName: "Date"
                leadingIcon: "calendar_today"
                readOnly: true
                onTapped: page.pickDate()
            }
            Button {
                id: searchButton
                objectName: "searchButton"
                text: "SEARCH"
                Accessible.name: text
                focusPolicy: Qt.StrongFocus
                implicitHeight: 48
                topInset: 0
                bottomInset: 0
                font.bold: true
                Layout.alignment: Qt.AlignTop
                background: RaisedButtonBackground {
                    button: searchButton
                    radius: 0
                    color: AppColors.cardColor
                    border.width: 1
                    border.color: AppColors.black
                    elevation: searchButton.down ? 8 : 4
                }
                onClicked: page.model.search()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
        SlotCardList {
            objectName: "lookAheadList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: page.model
            cards: page.model?.cards ?? null
            onMenuTriggered: (index, entry, source) => page.menuTriggered(index, entry, source)
        }
    }
}
