import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The connectivity banner's message with its one raised button. A plain rectangle: only the
// button takes input, the rest falls through to the page.
Rectangle {
    id: banner
    objectName: "noInternetBanner"
    required property NoInternetModel model

    color: Material.color(Material.Grey, Material.Shade900)
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8

        Label {
            objectName: "noInternetText"
            text: banner.model.message
            color: "white"
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Button {
            id: statusButton
            objectName: banner.model.shown === NoInternetModel.Failed ? "noInternetRetryButton" : "noInternetOkButton"
            text: banner.model.actionText
            font.capitalization: Font.MixedCase
            Accessible.name: text
            background: RaisedButtonBackground {
                button: statusButton
                color: statusButton.Material.buttonColor
                elevation: statusButton.down ? 8 : 2
            }
            onClicked: banner.model.recheck()
        }
    }
}
