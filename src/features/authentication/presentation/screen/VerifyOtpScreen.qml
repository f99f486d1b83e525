import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

AppPage {
    id: page
    objectName: "VerifyOtpScreen"
    required property TextHolder mobileNoController
    required property string userType

    VerifyOtpScreenModel {
        id: model
        mobileNoController: page.mobileNoController
        userType: page.userType
    }

    header: AuthTitleBar { onBackClicked: page.backAction() }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FocusInSight { flickable: flick }

        FormColumn {
            id: column
            pageWidth: flick.width
            sideMargin: 20
            y: 20
            spacing: 16

            Image {
                objectName: "verifyOtpLogo"
                source: "qrc:/assets/images/logo.png"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 250
                Layout.preferredWidth: 250
                fillMode: Image.PreserveAspectFit
                Accessible.name: "Solvanta"
            }
            Label {
                objectName: "verifyOtpTitle"
                text: "Verify your OTP"
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            OtpCodeField {
                objectName: "otpField"
                Layout.alignment: Qt.AlignHCenter
                focus: true
                boxes: model.codeBoxes
                inputFilter: model.codeFilter
                maximumLength: model.codeLength
                text: model.code.text
                onEdited: (text) => model.code.text = text
                onSubmitted: model.verifyOtp()
            }
            Label {
                objectName: "otpSentText"
                text: model.sentToText
                font.pixelSize: 14
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            VerifyOtpButton {
                Layout.fillWidth: true
                Layout.leftMargin: 60
                Layout.rightMargin: 60
                buttonModel: model.verifyOtpAction
                onTriggered: model.verifyOtp()
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4

                Button {
                    id: resendButton
                    objectName: "resendOtpButton"
                    flat: true
                    text: "Resend OTP"
                    Accessible.name: "Resend OTP"
                    Accessible.description: model.resendNote
                    enabled: model.canResend
                    focusPolicy: Qt.StrongFocus
                    font.pixelSize: 14
                    font.bold: model.canResend
                    font.capitalization: Font.MixedCase
                    contentItem: Label {
                        objectName: "resendOtpLabel"
                        text: "Resend OTP"
                        font: resendButton.font
                        color: model.resendColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: model.resendOtp()
                    FocusRing { objectName: "focusRing" }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
                Label {
                    objectName: "countdownText"
                    text: model.countdownText
                    // No gap is left beside "Resend OTP" once the countdown is over.
                    visible: text !== ""
                    font.pixelSize: 14
                    font.bold: true
                }
            }
        }
    }
}
