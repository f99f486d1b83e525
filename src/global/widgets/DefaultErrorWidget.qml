import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// Centred and only as large as its content: the error's text and the retry part; the full
// form adds a red close icon and "Something went wrong!". Without a retry: "Try Again later.".
Item {
    id: view

    property string errorText
    property bool isLinear: false
    property bool retryEnabled: false
    signal retry()

    implicitWidth: isLinear ? linear.implicitWidth : full.implicitWidth
    implicitHeight: isLinear ? linear.implicitHeight : full.implicitHeight

    // "Try again " when a retry is given, else "Try Again later.".
    component RetryPart: Item {
        id: part
        property bool retryEnabled: false
        signal retry()
        implicitWidth: part.retryEnabled ? retryButton.implicitWidth : later.implicitWidth
        implicitHeight: part.retryEnabled ? retryButton.implicitHeight : later.implicitHeight
        Button {
            id: retryButton
            objectName: "retryButton"
            visible: part.retryEnabled
            text: "Try again "
            font.capitalization: Font.MixedCase
            Accessible.name: "Try again"
            background: RaisedButtonBackground {
                button: retryButton
                color: retryButton.Material.buttonColor
                elevation: retryButton.down ? 8 : 2
            }
            onClicked: part.retry()
        }
        Label {
            id: later
            objectName: "retryLater"
            visible: !part.retryEnabled
            anchors.verticalCenter: parent.verticalCenter
            text: "Try Again later."
        }
    }

    RowLayout {
        id: linear
        visible: view.isLinear
        anchors.centerIn: parent
        width: Math.min(implicitWidth, view.width)
        spacing: 8
        ErrorTextWidget {
            error: view.errorText
            Layout.fillWidth: true
            Layout.maximumWidth: view.width - retryLinear.implicitWidth - 8
        }
        RetryPart {
            id: retryLinear
            retryEnabled: view.retryEnabled
            onRetry: view.retry()
        }
    }

    ColumnLayout {
        id: full
        visible: !view.isLinear
        anchors.centerIn: parent
        width: Math.min(implicitWidth, view.width)
        spacing: 8
        AppIcon {
            objectName: "errorIcon"
            name: "close"
            color: AppColors.red
            size: 40
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "errorTitle"
            text: "Something went wrong!"
            font.pixelSize: 16
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
        }
        ErrorTextWidget {
            error: view.errorText
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: view.width > 0 ? view.width - 32 : 360
        }
        RetryPart {
            retryEnabled: view.retryEnabled
            onRetry: view.retry()
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
