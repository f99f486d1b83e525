import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// An empty list: the picture at half the screen height and "REFRESH" below it, centred and scrollable.
Flickable {
    id: empty
    // A line under the picture, where a screen says what the emptiness means.
    property string message

    signal refresh()

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight)
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    ColumnLayout {
        id: column
        width: empty.width
        y: Math.max(0, (empty.height - implicitHeight) / 2)
        spacing: 0

        Image {
            objectName: "emptyImage"
            // Decoded at the size shown (the picture is larger), once the layout has given it. The
            // source waits on the size, not on sourceSize, which a finished load changes.
            sourceSize.width: width
            sourceSize.height: height
            source: width > 0 && height > 0 ? "qrc:/assets/images/empty_img.png" : ""
            fillMode: Image.PreserveAspectFit
            Layout.preferredHeight: (empty.Window.height > 0 ? empty.Window.height : empty.height) / 2
            Layout.preferredWidth: empty.width
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            objectName: "emptyMessage"
            visible: empty.message !== ""
            text: empty.message
            font.pixelSize: 16
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.bottomMargin: 12
        }
        Button {
            id: refreshButton
            objectName: "refreshButton"
            text: "REFRESH"
            padding: 15
            topInset: 0
            bottomInset: 0
            Accessible.name: "Refresh"
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 14
            font.weight: Font.Medium
            font.letterSpacing: 1.5
            contentItem: Label {
                text: refreshButton.text
                font: refreshButton.font
                color: AppColors.cardColor
                horizontalAlignment: Text.AlignHCenter
            }
            background: RaisedButtonBackground {
                button: refreshButton
                radius: 4
                color: AppColors.primary
                elevation: refreshButton.down ? 8 : 4
                rippleColor: Qt.rgba(1, 1, 1, 0.2)
            }
            onClicked: empty.refresh()
        }
    }
}
