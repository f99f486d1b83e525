pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The sessions a staff member on leave has booked, day by day, each with the planning entries
// to hand it to another therapist, move or cancel it.
AppPage {
    id: page
    objectName: "SessionsToCoverScreen"
    required property string staffCode
    required property string staffName
    required property string leaveFrom
    required property string leaveTo

    SessionsToCoverScreenModel {
        id: cover
        staffCode: page.staffCode
        leaveFrom: page.leaveFrom
        leaveTo: page.leaveTo
    }

    header: AppTopBar {
        title: cover.title
        onLeadingClicked: page.backAction()
    }

    Label {
        objectName: "datesError"
        anchors.centerIn: parent
        visible: cover.datesError !== ""
        text: cover.datesError
        color: AppColors.error
    }

    EmptyWidget {
        objectName: "allCovered"
        anchors.fill: parent
        visible: cover.allCovered
        message: "All sessions covered"
        onRefresh: cover.refresh()
    }

    ListView {
        objectName: "coverDays"
        anchors.fill: parent
        visible: !cover.allCovered && cover.datesError === ""
        clip: true
        spacing: 8
        model: cover.days
        delegate: ColumnLayout {
            id: dayView
            required property CoverDay modelData
            required property int index
            width: ListView.view.width
            spacing: 8

            Label {
                objectName: "dayHeader_" + dayView.index
                text: dayView.modelData.header
                font.pixelSize: 16
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.topMargin: 12
            }
            DefaultErrorWidget {
                objectName: "dayError_" + dayView.index
                visible: dayView.modelData.error !== ""
                errorText: dayView.modelData.error
                isLinear: true
                retryEnabled: true
                onRetry: cover.retry(dayView.index)
                Layout.fillWidth: true
                Layout.leftMargin: 12
            }
            // Each card about a phone's width, in as many columns as the other card lists.
            Flow {
                id: dayCards
                readonly property int columns: Responsive.cardColumns(page.Window.width)
                readonly property real cardWidth: Math.floor((width - (columns - 1) * spacing) / columns)
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                spacing: 8
                Repeater {
                    model: dayView.modelData.cards
                    delegate: SlotCard {
                        width: dayCards.cardWidth
                        cardElevation: dayView.modelData.cards.elevation
                        rowSpacing: dayView.modelData.cards.rowSpacing
                        cardPadding: dayView.modelData.cards.padding
                        onMenuTriggered: (index, entry, source) => cover.choose(dayView.index, index, entry, source)
                    }
                }
            }
        }
    }
}
