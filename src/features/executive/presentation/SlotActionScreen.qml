pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The frame of the executive's action screens: the centred title, the slot's five details, the
// action's choices and its full-width button. Each screen gives its model.
AppPage {
    id: page
    property SlotActionScreenModel model: null

    header: AppTopBar {
        title: page.model ? page.model.title : ""
        centredTitle: true
        onLeadingClicked: page.backAction()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            // A phone-wide form, centred on a wide window.
            width: Math.min(flick.width - 32, 600)
            x: Math.max(16, (flick.width - width) / 2)
            y: 16
            spacing: 8

            Repeater {
                model: page.model ? page.model.details : []
                delegate: ColumnLayout {
                    id: detail
                    required property FormField modelData
                    required property int index
                    spacing: 4
                    Layout.fillWidth: true
                    Label {
                        text: detail.modelData.label
                        font.bold: true
                    }
                    TextFieldWidget {
                        objectName: "detail_" + detail.index
                        Layout.fillWidth: true
                        readOnly: true
                        field: detail.modelData
                        accessibleName: detail.modelData.label
                    }
                }
            }
            Repeater {
                model: page.model ? page.model.choices : []
                delegate: ColumnLayout {
                    id: choice
                    required property ChoiceField modelData
                    required property int index
                    spacing: 4
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Label {
                        text: choice.modelData.label
                        font.bold: true
                    }
                    DropDownButtonFormFieldWidget {
                        objectName: "choiceField_" + choice.index
                        Layout.fillWidth: true
                        field: choice.modelData
                        accessibleName: choice.modelData.label
                    }
                }
            }
            ActionButton {
                objectName: "actionButton"
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: page.model ? page.model.buttonText : ""
                buttonModel: page.model ? page.model.action : null
                onTriggered: page.model.submit()
            }
        }
    }
}
