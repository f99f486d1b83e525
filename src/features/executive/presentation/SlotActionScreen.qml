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

    // The details and choices scroll; the button stays under them, in view however short the
    // window is.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: flick
            objectName: "actionForm"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            Layout.maximumHeight: contentHeight
            contentHeight: column.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            FocusInSight { flickable: flick }

            FormColumn {
                id: column
                pageWidth: flick.width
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
            }
        }
        ActionButton {
            objectName: "actionButton"
            Layout.fillWidth: true
            Layout.maximumWidth: column.width
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            text: page.model ? page.model.buttonText : ""
            buttonModel: page.model ? page.model.action : null
            onTriggered: page.model.submit()
        }
        // Below the button when the form is shorter than the page.
        Item { Layout.fillHeight: true }
    }
}
