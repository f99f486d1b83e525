pragma Singleton
import QtQuick
import QtQuick.Templates as T

// showDate: the calendar limited to the days from `first` to `last`, opened on `initial`.
QtObject {
    // `done` receives { date, year, month (1-12), day, text ("MM/dd/yyyy") } for the picked
    // day, or null when the picker was dismissed. Returns the open picker.
    function showDate(context, first, initial, last, done) {
        // Made when first needed: a singleton that names the module's types at load time would
        // depend on the module that holds it.
        const component = Qt.createComponent("DatePickerDialog.qml")
        const picker = component.createObject(context, {
            firstDate: first, lastDate: last, initialDate: initial, whenClosed: done || null
        }) as T.Popup
        picker.open()
        // The keys go to the popup at once (Escape dismisses it), not after its entry animation.
        picker.forceActiveFocus()
        return picker
    }
}
