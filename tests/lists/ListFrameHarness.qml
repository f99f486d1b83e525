import QtQuick
import QtQuick.Controls
import Solvanta

// One list frame over the screen model the test gives, with plain rows.
ApplicationWindow {
    id: window
    width: 420
    height: 860
    visible: true
    property SlotListScreenModel source: null
    property bool pullEnabled: true
    property bool cardColumns: false

    ListFrame {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        source: window.source
        model: window.source ? window.source.cards : null
        listName: "rows"
        pullEnabled: window.pullEnabled
        cardColumns: window.cardColumns
        spacing: 4
        margins: 8
        delegate: AbstractButton {
            required property int index
            required property string title
            objectName: "row_" + index
            focusPolicy: Qt.StrongFocus
            width: frame.cardWidth
            height: 48
            implicitHeight: 48
            background: Rectangle {
                color: "teal"
            }
            contentItem: Label {
                text: parent.title
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
