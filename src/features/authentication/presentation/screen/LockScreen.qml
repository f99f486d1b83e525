import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The lock over the whole window: the logo, the signed-in staff member and the way back in. It
// lies above every dialog and menu while the screens beneath are hidden, so nothing of them is
// drawn, read out or reached with Tab.
Popup {
    id: lockView
    objectName: "lockScreen"
    required property LockScreenModel model

    parent: Overlay.overlay
    x: 0
    y: 0
    z: 10000
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: lockView.model.locked
    enter: null
    exit: null
    background: Rectangle { color: AppColors.background }

    // Each way starts with its first field or button.
    onOpened: {
        if (lockView.model.byCode)
            sendCode.forceActiveFocus()
        else
            passwordField.forceActiveFocus()
    }
    Connections {
        target: lockView.model
        // The code's boxes take the keys once a code is on its way, and again after a wrong one.
        function onStepChanged() {
            if (lockView.model.codeSent && !lockView.model.busy)
                codeField.forceActiveFocus()
        }
    }

    Flickable {
        id: flick
        objectName: "lockPane"
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: "Locked"

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 380)
            x: (flick.width - width) / 2
            y: Math.max(20, (flick.height - implicitHeight) / 2)
            spacing: 16

            Image {
                objectName: "lockLogo"
                source: "qrc:/assets/images/logo.png"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 160
                Layout.preferredWidth: 160
                fillMode: Image.PreserveAspectFit
                Accessible.name: "Solvanta"
            }
            Label {
                objectName: "lockStaffName"
                text: lockView.model.staffName
                font.pixelSize: 20
                font.bold: true
                color: AppColors.black
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            // A password sign-in: the password again.
            TextFieldWidget {
                id: passwordField
                objectName: "lockPasswordField"
                visible: !lockView.model.byCode && !lockView.model.signOutOnly
                Layout.fillWidth: true
                hintText: "Password"
                accessibleName: "Password"
                leadingIcon: "lock"
                leadingIconColor: AppColors.primary
                hideText: true
                field: lockView.model.password
                onSubmitted: lockView.model.unlockWithPassword()
            }
            // A code sign-in: a new code to the same number.
            Label {
                objectName: "lockMobileText"
                visible: lockView.model.byCode
                text: lockView.model.mobileText
                font.pixelSize: 16
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            OtpCodeField {
                id: codeField
                objectName: "lockCodeField"
                visible: lockView.model.codeSent
                Layout.alignment: Qt.AlignHCenter
                boxes: lockView.model.codeBoxes
                inputFilter: lockView.model.codeFilter
                maximumLength: 4
                text: lockView.model.code.text
                onEdited: (text) => lockView.model.code.text = text
                onSubmitted: lockView.model.unlockWithCode()
            }
            ElevatedButtonWidget {
                objectName: "unlockButton"
                visible: passwordField.visible || lockView.model.codeSent
                Layout.fillWidth: true
                text: "UNLOCK"
                busy: lockView.model.busy
                pressAction: lockView.model.busy ? null
                             : lockView.model.byCode ? () => lockView.model.unlockWithCode()
                                                     : () => lockView.model.unlockWithPassword()
            }

            ElevatedButtonWidget {
                id: sendCode
                objectName: "sendCodeButton"
                visible: lockView.model.byCode
                Layout.fillWidth: true
                text: "Send code"
                busy: lockView.model.busy && !lockView.model.codeSent
                pressAction: lockView.model.busy ? null : () => lockView.model.sendCode()
            }

            Label {
                objectName: "lockMessage"
                visible: text !== ""
                text: lockView.model.message
                color: AppColors.red
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Button {
                objectName: "lockSignOutButton"
                flat: true
                text: "Sign out"
                Accessible.name: text
                focusPolicy: Qt.StrongFocus
                font.capitalization: Font.MixedCase
                font.bold: true
                Material.foreground: AppColors.primary
                Layout.alignment: Qt.AlignHCenter
                onClicked: lockView.model.signOut()
                FocusRing { objectName: "focusRing" }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }
}
