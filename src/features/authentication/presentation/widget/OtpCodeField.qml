pragma ComponentBehavior: Bound
import QtQuick
import Solvanta

// The one-time code entry: one input drawn as boxes, a digit per box, digits shown. The input
// lies over the boxes with its own drawing transparent, so assistive technology finds an
// editable text named "OTP" holding the digits, and a tap anywhere on the boxes focuses it.
FocusScope {
    id: field
    // One entry per box: {digit, borderColor}.
    property var boxes: []
    property alias text: input.text
    property alias inputFilter: input.validator
    property int maximumLength: 4
    signal edited(string text)
    signal submitted()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true

    TextInput {
        id: input
        objectName: "otpInput"
        anchors.fill: row
        z: 1
        // The boxes show what it holds.
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        cursorDelegate: Item { }
        focus: true
        maximumLength: field.maximumLength
        inputMethodHints: Qt.ImhDigitsOnly
        Accessible.role: Accessible.EditableText
        Accessible.name: "OTP"
        Accessible.description: "Four digits"
        onTextEdited: field.edited(text)
        onAccepted: field.submitted()
        // The caret always stays at the end, as the boxes fill from the left.
        onCursorPositionChanged: if (cursorPosition !== length) cursorPosition = length
    }

    Row {
        id: row
        Repeater {
            model: field.boxes
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                width: 68
                height: 60

                Rectangle {
                    objectName: "otpBox" + cell.index
                    x: 4
                    width: 60
                    height: 60
                    radius: 10
                    color: AppColors.white
                    border.width: 2
                    border.color: cell.modelData.borderColor

                    Text {
                        id: digit
                        objectName: "otpDigit" + cell.index
                        anchors.centerIn: parent
                        text: cell.modelData.digit
                        color: AppColors.black
                        font.pixelSize: 17
                        onTextChanged: if (text !== "") appear.restart()
                        NumberAnimation {
                            id: appear
                            target: digit
                            property: "scale"
                            from: 0
                            to: 1
                            duration: 300
                        }
                    }
                }
            }
        }
    }
}
