pragma Singleton
import QtQuick

// Moves the keyboard focus between the fields of a form.
QtObject {
    function changeFocus(current, next) {
        if (current)
            current.focus = false
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
}
