import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// One "I am" choice: a raised full-width button with a white bold label.
Button {
    id: card
    Layout.fillWidth: true
    Layout.preferredHeight: 55
    topInset: 0
    bottomInset: 0
    highlighted: true
    Material.background: AppColors.primary
    Material.elevation: 2
    font.pixelSize: 16
    font.bold: true
    font.capitalization: Font.MixedCase
    focusPolicy: Qt.StrongFocus
    Accessible.name: card.text
    contentItem: Label {
        text: card.text
        font: card.font
        color: AppColors.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()
}
