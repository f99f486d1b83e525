import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The current password and the new one twice; "PASSWORD UPDATE" sends them. Enter moves from
// the current field to the new one and on to the confirm field.
AppPage {
    id: page
    objectName: "ChangePasswordScreen"

    ChangePasswordScreenModel { id: model }

    header: AppTopBar {
        title: "CHANGE PASSWORD"
        onLeadingClicked: page.backAction()
    }

    // The heading above a field.
    component HeadText: Label {
        font.pixelSize: 16
        font.weight: Font.Medium
    }
    // A password field: the lock at its start, the eye that shows or hides it at its end; its
    // hint repeats its heading.
    component PasswordInput: TextFieldWidget {
        id: input
        required property PasswordField secret
        Layout.fillWidth: true
        field: input.secret
        leadingIcon: "lock"
        trailingIcon: input.secret.toggleIcon
        trailingIconName: input.secret.toggleName
        hideText: input.secret.hidden
        onTrailingTapped: input.secret.toggle()
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: form.implicitHeight + 20
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        FocusInSight { flickable: body }

        FormColumn {
            id: form
            pageWidth: body.width
            sideMargin: 15
            y: 10
            spacing: 0

            HeadText { text: "Current Password" }
            PasswordInput {
                id: currentField
                objectName: "currentPasswordField"
                Layout.topMargin: 8
                hintText: "Current Password"
                secret: model.current
                onSubmitted: FocusExtension.changeFocus(currentField, newField)
            }
            HeadText {
                text: "New Password"
                Layout.topMargin: 16
            }
            PasswordInput {
                id: newField
                objectName: "newPasswordField"
                Layout.topMargin: 8
                hintText: "New Password"
                secret: model.newPassword
                onSubmitted: FocusExtension.changeFocus(newField, confirmField)
            }
            HeadText {
                text: "Confirm Password"
                Layout.topMargin: 16
            }
            PasswordInput {
                id: confirmField
                objectName: "confirmPasswordField"
                Layout.topMargin: 8
                hintText: "Confirm Password"
                secret: model.confirm
                // Enter here submits nothing.
            }
            ChangePasswordButton {
                Layout.topMargin: 28
                Layout.fillWidth: true
                buttonModel: model.changeAction
                onTriggered: model.submit()
            }
        }
    }
}
