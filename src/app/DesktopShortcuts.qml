import QtQuick
import Solvanta

// The desktop's keys over every screen: Escape, Alt+Left and the mouse's back button go back,
// F5 or Ctrl+R refresh the list on screen as a pull does, Ctrl+Q asks before leaving the app.
// None of them reaches the screens beneath the lock (Ctrl+L itself is the lock's own key).
Item {
    id: keys
    required property AppNavigator navigator
    required property LockScreenModel lock

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        context: Qt.ApplicationShortcut
        enabled: !keys.lock.locked
        onActivated: keys.navigator.handleBack()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        enabled: !keys.lock.locked
        onTapped: keys.navigator.handleBack()
    }

    Shortcut {
        objectName: "refreshShortcut"
        sequences: ["F5", "Ctrl+R"]
        // Nothing behind a dialog or menu can be pulled either.
        enabled: PopupRegistry.count === 0 && !keys.lock.locked
        onActivated: KeyboardRefresh.refreshShown(keys.navigator.currentItem)
    }
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        enabled: !keys.lock.locked
        // An open dialog or menu takes the keys first, as it does for every shortcut.
        onActivated: AppScope.confirmExit(keys.navigator.currentItem)
    }
}
