import QtQuick
import Solvanta

// Holds a form's fields (any depth below it) and checks them together.
Item {
    id: form

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    // Every shown field, in tree order; hidden ones take no part in the checks.
    function visibleFields() {
        const found = []
        const visit = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.isFormField === true)
                    found.push(child)
                else
                    visit(child)
            }
        }
        visit(form)
        return found
    }
    // Checks every shown field so that all messages show at once; true when all are valid.
    function validate() {
        let valid = true
        for (const field of visibleFields()) {
            if (!field.validate())
                valid = false
        }
        return valid
    }
}
