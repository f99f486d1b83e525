import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The red warning of a failed action: "Warning !", the message, bubbles and the close badge.
Item {
    id: content

    property string message
    // The badge was tapped: every snack bar goes.
    signal badgeTapped()

    implicitWidth: 360
    implicitHeight: box.y + box.height

    Rectangle {
        id: box
        objectName: "snackBox"
        y: 14
        width: parent.width
        height: row.implicitHeight + 32
        radius: 20
        color: AppColors.snackColor

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: 0

            Item { Layout.preferredWidth: 48 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "snackTitle"
                    text: "Warning !"
                    font.pixelSize: 22
                    font.bold: true
                    color: AppColors.cardColor
                    Layout.fillWidth: true
                }
                Item { Layout.preferredHeight: 4 }
                Label {
                    objectName: "snackMessage"
                    text: content.message
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: AppColors.cardColor
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }

        TintedSvg {
            objectName: "snackBubbles"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 50
            height: 50
            source: "qrc:/assets/icons/bubbles.svg"
            color: AppColors.snackBubbles
            bottomLeftRadius: 20
        }
    }

    AbstractButton {
        id: badge
        objectName: "snackBadge"
        x: 0
        y: 0
        width: 40
        height: 40
        focusPolicy: Qt.TabFocus
        Accessible.name: "Close"
        Accessible.role: Accessible.Button
        onClicked: content.badgeTapped()

        contentItem: Item {
            Image {
                anchors.fill: parent
                source: "qrc:/assets/icons/fail.svg"
                sourceSize.width: 40
                sourceSize.height: 40
                fillMode: Image.PreserveAspectFit
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 16
                height: 16
                source: "qrc:/assets/icons/close.svg"
                sourceSize.width: 16
                sourceSize.height: 16
            }
        }
        background: null
    }
}
