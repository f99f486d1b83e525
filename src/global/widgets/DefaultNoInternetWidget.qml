import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The connectivity banner: a thin progress bar before the first status, nothing while
// connected, otherwise a message with one raised button that looks the status up afresh.
Item {
    id: root
    objectName: "defaultNoInternetWidget"

    readonly property alias model: status
    readonly property bool checking: status.shown === NoInternetModel.Checking
    readonly property bool bannerShown: status.shown === NoInternetModel.Disconnected
                                        || status.shown === NoInternetModel.Failed

    implicitHeight: checking ? progress.implicitHeight : bannerShown ? banner.implicitHeight : 0

    NoInternetModel {
        id: status
    }

    ProgressBar {
        id: progress
        objectName: "noInternetProgress"
        visible: root.checking
        indeterminate: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // A plain rectangle: only the button below takes input, the rest falls through to the page.
    Rectangle {
        id: banner
        objectName: "noInternetBanner"
        visible: root.bannerShown
        color: Material.color(Material.Grey, Material.Shade900)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: row.implicitHeight + 16
        height: implicitHeight

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            Label {
                objectName: "noInternetText"
                text: status.message
                color: "white"
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            Button {
                id: statusButton
                objectName: status.shown === NoInternetModel.Failed ? "noInternetRetryButton" : "noInternetOkButton"
                text: status.actionText
                font.capitalization: Font.MixedCase
                Accessible.name: text
                background: RaisedButtonBackground {
                    button: statusButton
                    color: statusButton.Material.buttonColor
                    elevation: statusButton.down ? 8 : 2
                }
                onClicked: status.recheck()
            }
        }
    }
}
