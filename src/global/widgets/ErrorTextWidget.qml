import QtQuick
import QtQuick.Controls

// An error's text form, as plain text.
Label {
    property string error
    objectName: "errorText"
    text: error
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
