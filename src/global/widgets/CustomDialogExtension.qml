pragma Singleton
import QtQuick

// Opens dialogs whose content the caller makes.
QtObject {
    // Opens a modal dialog with `content` (a Component) over the window of `context` (any item on
    // screen). The content may declare `property var dialog` and call dialog.closeWith(value).
    // `done`, when given, receives the close value (null when dismissed). Returns the dialog.
    function showCustomDialog(context, content, done) {
        // Made when first needed: a singleton that names the module's types at load time would
        // depend on the module that holds it.
        const shell = Qt.createComponent("CustomDialog.qml")
        const dialog = shell.createObject(context, { content: content })
        if (done)
            dialog.completed.connect(done)
        dialog.open()
        // The keys go to the popup at once (Escape dismisses it), not after its entry animation.
        dialog.forceActiveFocus()
        return dialog
    }
}
