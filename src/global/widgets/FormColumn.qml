import QtQuick
import QtQuick.Layouts
import Solvanta

// The column of a form: the page less its side margins on a phone, a large phone's width in the
// middle of a wider page.
ColumnLayout {
    id: column
    required property real pageWidth
    property real sideMargin: 16

    width: Responsive.formWidth(column.pageWidth, column.sideMargin)
    x: (column.pageWidth - column.width) / 2
}
