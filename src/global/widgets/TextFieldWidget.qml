pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The outlined text field of every form. The outline stays the divider colour in every state:
// only the message under the field tells that it is invalid.
FocusScope {
    id: widget

    // The field's text, rule and message live in the screen model; the view shows them and
    // reports every edit.
    property FormField field: null
    readonly property string text: widget.field ? widget.field.text : ""
    property string hintText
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
    readonly property string errorText: widget.field ? widget.field.message : ""

    // The user submitted the text (Enter/Return) or tapped the field.
    signal submitted(string text)
    signal tapped()
    signal trailingTapped()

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

            // The field that takes the keys is ringed just outside its outline, which itself
            // keeps its colour.
            Rectangle {
                objectName: "fieldFocus"
                anchors.fill: parent
                anchors.margins: -3
                radius: box.radius + 3
                color: "transparent"
                border.width: 2
                border.color: AppColors.primary
                visible: loader.activeFocus
            }

            RowLayout {
                id: row
                anchors.fill: parent
                spacing: 0

                AppIcon {
                    objectName: "leadingIcon"
                    visible: widget.leadingIcon !== ""
                    name: widget.leadingIcon
                    color: widget.leadingIconColor
                    Layout.preferredWidth: 48
                    Layout.alignment: widget.lineCount > 1 ? Qt.AlignTop : Qt.AlignVCenter
                    Layout.topMargin: widget.lineCount > 1 ? 12 : 0
                }
                ComponentHost {
                    id: loader
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    focus: true
                    sourceComponent: widget.lineCount > 1 ? areaInput : lineInput
                }
                RoundButton {
                    objectName: "trailingIcon"
                    visible: widget.trailingIcon !== ""
                    flat: true
                    focusPolicy: Qt.TabFocus
                    Accessible.name: widget.trailingIconName
                    ToolTip.text: widget.trailingIconName
                    ToolTip.visible: hovered || visualFocus
                    ToolTip.delay: visualFocus ? 0 : 600
                    FocusRing {}
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    contentItem: AppIcon { name: widget.trailingIcon; color: widget.trailingIconColor }
                    onClicked: widget.trailingTapped()
                }
            }
        }
        Label {
            objectName: "errorText"
            visible: text !== ""
            text: widget.errorText
            color: AppColors.error
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.topMargin: 4
        }
    }

    // Typing (not the screen setting the text) marks the field as edited and checks it from then on.
    function userChanged(newText: string) {
        if (widget.field)
            widget.field.edit(newText)
    }

    Component {
        id: lineInput
        TextField {
            objectName: "textInput"
            focus: true
            text: widget.text
            readOnly: widget.readOnly
            // A read-only field opens something on tap; it must not take the keys back from it.
            activeFocusOnPress: !widget.readOnly
            echoMode: widget.hideText ? TextInput.Password : TextInput.Normal
            inputMethodHints: widget.keyboardKind | (widget.hideText ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : 0)
            validator: widget.inputFilter
            maximumLength: widget.maximumLength
            leftPadding: 8
            rightPadding: 8
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: null
            Accessible.name: widget.accessibleName
            onTextEdited: widget.userChanged(text)
            // A read-only field (a date field) opens its picker from the keyboard as from a tap.
            onAccepted: widget.readOnly ? widget.tapped() : widget.submitted(text)
            TapHandler { onTapped: widget.tapped() }

            Label {
                objectName: "hintText"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                verticalAlignment: Text.AlignVCenter
                text: widget.hintText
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
            text: widget.text
            readOnly: widget.readOnly
            inputMethodHints: widget.keyboardKind
            wrapMode: TextEdit.Wrap
            leftPadding: 8
            rightPadding: 8
            topPadding: 12
            bottomPadding: 12
            implicitHeight: Math.max(contentHeight, fontMetrics.height * widget.lineCount) + topPadding + bottomPadding
            background: null
            Accessible.name: widget.accessibleName
            // A text area has no edit signal of its own: a change that differs from the field's text is the user's.
            onTextChanged: if (text !== widget.text) widget.userChanged(text)
            // Tab moves on instead of typing a tab character.
            Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            TapHandler { onTapped: widget.tapped() }
            FontMetrics { id: fontMetrics; font: area.font }

            Label {
                objectName: "hintText"
                x: 8
                y: 12
                width: parent.width - 16
                text: widget.hintText
                font.pixelSize: 15
                color: Material.hintTextColor
                elide: Text.ElideRight
                visible: parent.length === 0 && parent.preeditText === ""
            }
        }
    }
}
