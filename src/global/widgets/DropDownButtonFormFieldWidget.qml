pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The outlined drop-down of the forms: square corners, the divider colour in every state.
FocusScope {
    id: dropdown

    // The choices: objects { text, value } or plain texts (each its own value).
    property var items: []
    // The current choice's value, or null when nothing is chosen.
    property var value: null
    // Shown while nothing is chosen.
    property string hint
    // Rule from the chosen value (null when none) to a message; an empty message means valid.
    property var validator: null
    property string accessibleName: hint
    readonly property string errorText: dropdown.message
    readonly property bool isFormField: true
    readonly property var choices: dropdown.items.map(item => (item !== null && typeof item === "object")
                                                       ? item : { text: String(item), value: item })

    signal chosen(var value)

    property string message

    function validate() {
        dropdown.message = dropdown.validator ? (dropdown.validator(dropdown.value) || "") : ""
        return dropdown.message === ""
    }
    function clearMessage() {
        dropdown.message = ""
    }

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        ComboBox {
            id: combo
            objectName: "comboBox"
            Layout.fillWidth: true
            focus: true
            model: dropdown.choices
            textRole: "text"
            valueRole: "value"
            currentIndex: dropdown.choices.findIndex(choice => choice.value === dropdown.value)
            topInset: 0
            bottomInset: 0
            topPadding: 8
            bottomPadding: 8
            leftPadding: 12
            Accessible.name: dropdown.accessibleName
            Material.elevation: 0

            contentItem: Label {
                objectName: "shownChoice"
                leftPadding: 0
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 16
                text: combo.currentIndex >= 0 ? combo.currentText : dropdown.hint
                color: combo.currentIndex >= 0 ? Material.foreground : Material.hintTextColor
            }
            background: Rectangle {
                objectName: "fieldOutline"
                implicitHeight: 48
                color: "transparent"
                border.width: 1
                border.color: AppColors.dividerColor
            }
            delegate: MenuItem {
                required property var modelData
                required property int index
                objectName: "choice_" + modelData.text
                width: ListView.view ? ListView.view.width : implicitWidth
                text: modelData.text
                font.capitalization: Font.MixedCase
                highlighted: combo.highlightedIndex === index
                Accessible.name: modelData.text
            }

            onActivated: (index) => {
                dropdown.value = dropdown.choices[index].value
                // A shown message is checked again, so it goes once the choice is valid.
                if (dropdown.message !== "")
                    dropdown.validate()
                dropdown.chosen(dropdown.value)
            }
        }
        Label {
            objectName: "errorText"
            visible: text !== ""
            text: dropdown.message
            color: AppColors.error
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.topMargin: 4
        }
    }
}
