import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The outlined text field of every form. The outline stays the divider colour in every state:
// only the message under the field tells that it is invalid.
FocusScope {
    id: field

    property string text
    property string hintText
    // Rule from the text to a message; an empty message (or none) means valid.
    property var validator: null
    // A QValidator (e.g. RegularExpressionValidator) applied to every edit of a one-line field.
    property var inputFilter: null
    property int maximumLength: 32767
    // Input method hints, e.g. Qt.ImhFormattedNumbersOnly for the number keyboard.
    property int keyboardKind: Qt.ImhNone
    property int lineCount: 1
    property string leadingIcon
    property color leadingIconColor: AppColors.black
    property string trailingIcon
    property color trailingIconColor: AppColors.black
    property string trailingIconName: trailingIcon
    property bool readOnly: false
    property bool hideText: false
    property string accessibleName: hintText
    readonly property string errorText: field.message
    readonly property bool isFormField: true
    readonly property Item input: loader.item

    // The user changed the text (every edit), submitted it (Enter/Return) or tapped the field.
    signal edited(string text)
    signal submitted(string text)
    signal tapped()
    signal trailingTapped()

    property string message
    property bool userEdited: false

    // Runs the rule and shows its message; true when the field is valid.
    function validate() {
        field.message = field.validator ? (field.validator(field.text) || "") : ""
        return field.message === ""
    }
    function clearMessage() {
        field.message = ""
    }

    implicitWidth: 280
    implicitHeight: column.implicitHeight
    activeFocusOnTab: false

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Rectangle {
            id: box
            objectName: "fieldOutline"
            Layout.fillWidth: true
            implicitHeight: Math.max(48, row.implicitHeight)
            radius: 4
            color: "transparent"
            border.width: 1
            border.color: AppColors.dividerColor

            RowLayout {
                id: row
                anchors.fill: parent
                spacing: 0

                AppIcon {
                    objectName: "leadingIcon"
                    visible: field.leadingIcon !== ""
                    name: field.leadingIcon
                    color: field.leadingIconColor
                    Layout.preferredWidth: 48
                    Layout.alignment: field.lineCount > 1 ? Qt.AlignTop : Qt.AlignVCenter
                    Layout.topMargin: field.lineCount > 1 ? 12 : 0
                }
                Loader {
                    id: loader
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    focus: true
                    sourceComponent: field.lineCount > 1 ? areaInput : lineInput
                }
                RoundButton {
                    objectName: "trailingIcon"
                    visible: field.trailingIcon !== ""
                    flat: true
                    focusPolicy: Qt.TabFocus
                    Accessible.name: field.trailingIconName
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    contentItem: AppIcon { name: field.trailingIcon; color: field.trailingIconColor }
                    onClicked: field.trailingTapped()
                }
            }
        }
        Label {
            objectName: "errorText"
            visible: text !== ""
            text: field.message
            color: AppColors.error
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.topMargin: 4
        }
    }

    // Typing (not the screen setting the text) marks the field as edited and checks it from then on.
    function userChanged(newText) {
        field.userEdited = true
        field.text = newText
        field.validate()
        field.edited(newText)
    }

    Component {
        id: lineInput
        TextField {
            objectName: "textInput"
            focus: true
            text: field.text
            readOnly: field.readOnly
            // A read-only field opens something on tap; it must not take the keys back from it.
            activeFocusOnPress: !field.readOnly
            echoMode: field.hideText ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.keyboardKind | (field.hideText ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : 0)
            validator: field.inputFilter
            maximumLength: field.maximumLength
            leftPadding: 8
            rightPadding: 8
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: null
            Accessible.name: field.accessibleName
            onTextEdited: field.userChanged(text)
            // A read-only field (a date field) opens its picker from the keyboard as from a tap.
            onAccepted: field.readOnly ? field.tapped() : field.submitted(text)
            TapHandler { onTapped: field.tapped() }

            Label {
                objectName: "hintText"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                verticalAlignment: Text.AlignVCenter
                text: field.hintText
                font.pixelSize: 15
                color: Material.hintTextColor
                elide: Text.ElideRight
                visible: parent.length === 0 && parent.preeditText === ""
            }
        }
    }
    Component {
        id: areaInput
        TextArea {
            id: area
            objectName: "textInput"
            focus: true
            text: field.text
            readOnly: field.readOnly
            inputMethodHints: field.keyboardKind
            wrapMode: TextEdit.Wrap
            leftPadding: 8
            rightPadding: 8
            topPadding: 12
            bottomPadding: 12
            implicitHeight: Math.max(contentHeight, fontMetrics.height * field.lineCount) + topPadding + bottomPadding
            background: null
            Accessible.name: field.accessibleName
            // A text area has no edit signal of its own: a change that differs from the bound text is the user's.
            onTextChanged: if (text !== field.text) field.userChanged(text)
            // Tab moves on instead of typing a tab character.
            Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            TapHandler { onTapped: field.tapped() }
            FontMetrics { id: fontMetrics; font: area.font }

            Label {
                objectName: "hintText"
                x: 8
                y: 12
                width: parent.width - 16
                text: field.hintText
                font.pixelSize: 15
                color: Material.hintTextColor
                elide: Text.ElideRight
                visible: parent.length === 0 && parent.preeditText === ""
            }
        }
    }
}
