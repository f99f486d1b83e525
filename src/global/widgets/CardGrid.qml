import QtQuick

// Cards in columns: each cell is a column wide and as high as the tallest card made so far, so
// that the rows line up; a card fills its cell less the gap. The right margin is the gap less than
// the list's, so the last column's gap falls outside.
GridView {
    id: grid
    required property int columns
    property real gap: 8

    readonly property real cardHeight: {
        const cards = grid.contentItem.children
        let tallest = 0
        for (let i = 0; i < cards.length; ++i)
            tallest = Math.max(tallest, cards[i].implicitHeight)
        // A first guess until cards are made: a small cell would make a great many at once.
        return tallest > 0 ? tallest : 120
    }

    cellWidth: Math.floor((width - leftMargin - rightMargin) / columns)
    cellHeight: cardHeight + gap
}
