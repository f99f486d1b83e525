pragma Singleton
import QtQuick

// The open dialogs, menus and drawers, newest last, so back can close the topmost.
QtObject {
    property var open: []

    function add(popup) {
        open = open.filter(p => p !== popup).concat([popup])
    }
    function remove(popup) {
        open = open.filter(p => p !== popup)
    }
    function closeTop() {
        if (open.length === 0)
            return false
        const top = open[open.length - 1]
        remove(top)
        top.close()
        return true
    }
    // Every one, unanswered (the lock came).
    function closeAll() {
        while (closeTop()) {}
    }
}
