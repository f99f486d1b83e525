import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

AppPage {
    id: page
    objectName: "LoginScreen"
    required property string userType

    LoginScreenModel {
        id: model
        userType: page.userType
    }

    header: AuthTitleBar { onBackClicked: page.backAction() }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: forgotButton.height
        contentHeight: Math.max(height, column.implicitHeight + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FocusInSight { flickable: flick }

        FormColumn {
            id: column
            pageWidth: flick.width
            sideMargin: 20
            y: Math.max(0, (flick.height - implicitHeight) / 2)
            spacing: 16

            Image {
                objectName: "loginLogo"
                source: "qrc:/assets/images/logo.png"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 250
                Layout.preferredWidth: 250
                fillMode: Image.PreserveAspectFit
                Accessible.name: "Solvanta"
            }
            Label {
                objectName: "loginIntro"
                text: "Sign In With Your Number & Password\nor Continue With Mobile Number"
                font.pixelSize: 16
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            TextFieldWidget {
                id: userNameField
                objectName: "userNameField"
                Layout.fillWidth: true
                hintText: "User Name"
                accessibleName: "User Name"
                leadingIcon: "person"
                leadingIconColor: AppColors.primary
                field: model.userName
                onSubmitted: FocusExtension.changeFocus(userNameField, passwordField)
            }
            TextFieldWidget {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                hintText: "Password"
                accessibleName: "Password"
                leadingIcon: "lock"
                leadingIconColor: AppColors.primary
                trailingIcon: model.passwordToggleIcon
                trailingIconName: model.passwordToggleName
                trailingIconColor: AppColors.primary
                hideText: model.passwordHidden
                field: model.password
                onTrailingTapped: model.togglePassword()
                onSubmitted: model.submit()
            }
            SigninButton {
                Layout.fillWidth: true
                buttonModel: model.signinAction
                onTriggered: model.submit()
            }
            Label {
                objectName: "orText"
                text: "OR"
                font.pixelSize: 16
                font.bold: true
                color: AppColors.black
                Layout.alignment: Qt.AlignHCenter
            }
            RoundButton {
                id: mobileButton
                objectName: "mobileNumberButton"
                Accessible.name: "Continue with mobile number"
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered || visualFocus
                ToolTip.delay: visualFocus ? 0 : 600
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 70
                Layout.preferredHeight: 70
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                radius: 35
                background: RaisedButtonBackground {
                    button: mobileButton
                    radius: 35
                    color: AppColors.primary
                    rippleColor: mobileButton.Material.highlightedRippleColor
                    elevation: mobileButton.down ? 8 : 6
                }
                focusPolicy: Qt.StrongFocus
                contentItem: AppIcon { name: "phone"; color: AppColors.white; size: 28 }
                onClicked: model.openMobileNumber()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }

    Button {
        id: forgotButton
        objectName: "forgotPasswordButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        text: "Forgot Password\t?"
        Accessible.name: "Forgot Password?"
        focusPolicy: Qt.StrongFocus
        font.pixelSize: 16
        font.bold: true
        font.letterSpacing: 0.5
        font.capitalization: Font.MixedCase
        Material.foreground: AppColors.primary
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        FocusRing { objectName: "focusRing" }
        // Tapping it does nothing.
    }
}
