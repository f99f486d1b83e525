pragma ComponentBehavior: Bound
import QtQuick
import Solvanta

// The list frame with slot cards, laid out as their SlotListModel says. A screen gives the cards
// and, for a fetched list, their screen model; the cards' action and menu come back as signals.
ListFrame {
    id: slots
    required property SlotListModel cards

    signal actionClicked(int index, Item source)
    signal menuTriggered(int index, int entry, Item source)

    listName: "slotList"
    model: slots.cards
    spacing: slots.cards?.spacing ?? 0
    reuseItems: true
    cardColumns: true
    margins: 4
    bottomMargin: 8

    delegate: SlotCard {
        width: slots.cardWidth
        height: (GridView.view as CardGrid)?.cardHeight ?? implicitHeight
        sideInset: slots.cards.cardInset
        cardElevation: slots.cards.elevation
        rowSpacing: slots.cards.rowSpacing
        cardPadding: slots.cards.padding
        onActionClicked: (index, source) => slots.actionClicked(index, source)
        onMenuTriggered: (index, entry, source) => slots.menuTriggered(index, entry, source)
    }
}
