pragma Singleton
import QtQuick

// showDate: the calendar limited to the days from `first` to `last`, opened on `initial`.
QtObject {
    // `done` receives { date, year, month (1-12), day, text ("MM/dd/yyyy") } for the picked
    // day, or null when the picker was dismissed. Returns the open picker.
    function showDate(context, first, initial, last, done) {
        // Made when first needed, like the custom dialog, to keep the module free of load cycles.
        const component = Qt.createComponent("DatePickerDialog.qml")
        const picker = component.createObject(context, {
            firstDate: first, lastDate: last, initialDate: initial
        })
        if (done)
            picker.completed.connect(done)
        picker.open()
        // The keys go to the popup at once (Escape dismisses it), not after its entry animation.
        picker.forceActiveFocus()
        return picker
    }
}
