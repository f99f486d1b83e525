import QtQuick
import QtQuick.Controls
import Solvanta

// One quiet line under a list saying how fresh it is; amber once it is late. A screen reader is
// told when it turns amber, not every second.
Label {
    id: line
    required property Freshness freshness

    objectName: "freshnessLine"
    text: line.freshness?.text ?? ""
    visible: text !== ""
    color: line.freshness?.stale ? AppColors.lateText : AppColors.quietText
    font.pixelSize: 12
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    topPadding: 2
    bottomPadding: 2
    Accessible.role: line.freshness?.stale ? Accessible.AlertMessage : Accessible.StaticText
    Accessible.name: line.freshness?.spokenText ?? ""
}
