import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The frame of the executive's search pages: the query in the top bar between a back arrow and
// a clear button, and the kept slots as cards. Each page gives its model.
AppPage {
    id: page
    property SlotSearchScreenModel model: null

    header: AppBar {
        RowLayout {
            anchors.fill: parent
            spacing: 0
            IconButton {
                objectName: "searchBack"
                label: "Back"
                iconName: "arrow_back"
                onClicked: page.backAction()
            }
            TextField {
                id: query
                objectName: "searchField"
                Layout.fillWidth: true
                focus: true
                placeholderText: "Search"
                Accessible.name: "Search"
                background: null
                text: page.model ? page.model.query : ""
                onTextEdited: if (page.model) page.model.query = text
                onAccepted: if (page.model) page.model.submit()
            }
            IconButton {
                objectName: "searchClear"
                label: "Clear"
                iconName: "clear"
                onClicked: {
                    if (page.model)
                        page.model.clear()
                    query.forceActiveFocus()
                }
            }
        }
    }

    // The list it was opened with is never fetched again: nothing to pull.
    SlotCardList {
        objectName: page.model && page.model.showsResults ? "searchResults" : "searchSuggestions"
        anchors.fill: parent
        cards: page.model?.cards ?? null
        pullEnabled: false
        margins: 12
        bottomMargin: 12
        onMenuTriggered: (index, entry, source) => page.model.choose(index, entry, source)
    }

    // The query takes the keys as soon as the page is shown.
    StackView.onActivated: query.forceActiveFocus()
}
