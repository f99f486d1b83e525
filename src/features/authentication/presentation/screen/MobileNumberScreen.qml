import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

AppPage {
    id: page
    objectName: "MobileNumberScreen"
    required property string userType

    MobileNumberScreenModel {
        id: model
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
                objectName: "mobileNumberLogo"
                source: "qrc:/assets/images/logo.png"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 300
                Layout.preferredWidth: 300
                fillMode: Image.PreserveAspectFit
                Accessible.name: "Solvanta"
            }
            Label {
                objectName: "mobileNumberTitle"
                text: "Enter Your Resister Mobile Number"
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Rectangle {
                id: pill
                objectName: "mobileNumberPill"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                radius: height / 2
                color: AppColors.fieldFill
                border.width: 1
                border.color: Qt.rgba(AppColors.primary.r, AppColors.primary.g, AppColors.primary.b, 0.2)
                ElevationShadow { elevation: 2 }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    Label {
                        objectName: "countryCode"
                        text: "+91 |"
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    TextField {
                        id: numberField
                        objectName: "mobileNumberField"
                        Layout.fillWidth: true
                        focus: true
                        placeholderText: "Mobile Number"
                        Accessible.name: "Mobile Number"
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: model.numberFilter
                        font.pixelSize: 16
                        font.bold: true
                        background: null
                        topPadding: 0
                        bottomPadding: 0
                        verticalAlignment: TextInput.AlignVCenter
                        text: model.mobileNoController.text
                        onTextEdited: model.mobileNoController.text = text
                        onAccepted: model.sendOtp()
                    }
                }
            }
            SendOtpButton {
                Layout.fillWidth: true
                Layout.leftMargin: 60
                Layout.rightMargin: 60
                Layout.topMargin: 8
                buttonModel: model.sendOtpAction
                onTriggered: model.sendOtp()
            }
        }
    }
}
