pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The outlined drop-down of the forms: square corners, the divider colour in every state. Its
// choices, the chosen one and its message live in the screen model's ChoiceField.
FocusScope {
    id: dropdown

    property ChoiceField field: null
    // The chosen entry's text, or empty while nothing is chosen.
    readonly property bool chosen: dropdown.field !== null && dropdown.field.index >= 0
    readonly property string value: dropdown.chosen ? dropdown.field.texts[dropdown.field.index] ?? "" : ""
    property string accessibleName: dropdown.field ? dropdown.field.hint : ""
    readonly property string errorText: dropdown.field ? dropdown.field.message : ""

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
            model: dropdown.field ? dropdown.field.texts : []
            currentIndex: dropdown.field ? dropdown.field.index : -1
            topInset: 0
            bottomInset: 0
            topPadding: 8
            bottomPadding: 8
            leftPadding: 12
            Accessible.name: dropdown.accessibleName
            Material.elevation: 0
            // The list opens under the field (over it when there is no room under it), as wide
            // as the field.
            popup.x: 0
            popup.y: placement.y
            popup.width: combo.width
            popup.height: placement.height
            popup.background: PopupSurface { elevation: 8 }
            DropDownPlacement {
                id: placement
                field: combo
                listHeight: (combo.popup.contentItem?.implicitHeight ?? 0) + combo.popup.topPadding
                            + combo.popup.bottomPadding
            }
            Connections {
                target: combo.popup
                function onAboutToShow() {
                    placement.measure()
                    PopupRegistry.add(combo.popup)
                }
                function onClosed() { PopupRegistry.remove(combo.popup) }
            }

            contentItem: Label {
                objectName: "shownChoice"
                leftPadding: 0
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 16
                // The field, not the combo box, says what is chosen: a combo box whose list
                // arrives late picks its first entry by itself.
                text: dropdown.chosen ? dropdown.value : (dropdown.field ? dropdown.field.hint : "")
                color: dropdown.chosen ? Material.foreground : Material.hintTextColor
            }
            background: Rectangle {
                objectName: "fieldOutline"
                implicitHeight: 48
                color: "transparent"
                border.width: 1
                border.color: AppColors.dividerColor
            }
            delegate: MenuItem {
                required property string modelData
                required property int index
                objectName: "choice_" + modelData
                width: ListView.view ? ListView.view.width : implicitWidth
                text: modelData
                font.capitalization: Font.MixedCase
                highlighted: combo.highlightedIndex === index
                Accessible.name: modelData
            }

            onActivated: (index) => dropdown.field.choose(index)

            FocusRing { objectName: "focusRing" }
        }
        Label {
            objectName: "errorText"
            visible: text !== ""
            text: dropdown.errorText
            color: AppColors.error
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.topMargin: 4
        }
    }
}
