import QtQuick
import Solvanta

// Keyboard focus in a list of rows. A row that Tab or Shift+Tab moves onto is brought into sight,
// scrolled to show all of it; focus that moves for other reasons (a click, a closing dialog, a
// row that left the list) leaves the view where the person put it. Tab follows the order of the view's rows as made, which scrolling shuffles, so the
// rows next to the focused one are kept next to it in that order, and Tab and Shift+Tab go from
// row to row in the list's order.
Item {
    id: follower
    // A ListView or a GridView.
    required property var view
    // Any item; a control tells why it took the focus.
    readonly property var focused: Window.activeFocusItem

    // The row of the view that holds `item`, if any.
    function rowOf(item: Item): Item {
        let row = item
        while (row && row.parent !== follower.view.contentItem)
            row = row.parent
        return row
    }
    function keepNeighbours() {
        const row = follower.rowOf(follower.focused)
        if (!row)
            return
        const view = follower.view
        const index = view.indexAt(row.x + 1, row.y + 1)
        TabOrder.placeBefore(view.itemAtIndex(index - 1), row)
        TabOrder.placeAfter(view.itemAtIndex(index + 1), row)
    }

    onFocusedChanged: {
        const row = follower.rowOf(follower.focused)
        if (!row)
            return
        follower.keepNeighbours()
        const reason = follower.focused.focusReason
        if (reason !== Qt.TabFocusReason && reason !== Qt.BacktabFocusReason)
            return
        const view = follower.view
        const first = row.y - view.topMargin
        const last = row.y + row.height + view.bottomMargin - view.height
        if (first < view.contentY)
            view.contentY = first
        else if (last > view.contentY)
            view.contentY = Math.min(last, first)
    }
    Connections {
        target: follower.view.contentItem
        function onChildrenChanged() {
            follower.keepNeighbours()
        }
    }
}
