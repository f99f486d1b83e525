import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The executive's ongoing board: all therapists' open slots, coloured by state, each with its menu.
Item {
    id: screen
    objectName: "executiveOngoingSessionScreen"

    ExecutiveOngoingSessionScreenModel { id: screenModel }
    EDashboardController {
        id: controller
        dialog: Component { AppAlertDialog { } }
    }

    function choose(index, entry, source) {
        const args = { allotSlots: screenModel.cards.slotArgs(index) }
        switch (screenModel.menuAction(index, entry)) {
        case ExecutiveOngoingSessionScreenModel.Reschedule:
            AppScope.router.navigate("SessionRescheduleRoute", args)
            break
        case ExecutiveOngoingSessionScreenModel.ChangeTherapist:
            AppScope.router.navigate("ChangeTherapistRoute", args)
            break
        case ExecutiveOngoingSessionScreenModel.Cancel:
            AppScope.router.navigate("CancelSessionRoute", args)
            break
        case ExecutiveOngoingSessionScreenModel.Start:
            controller.exeStartSession(source, screenModel.cards.slotIdAt(index))
            break
        case ExecutiveOngoingSessionScreenModel.Complete:
            controller.exeCompleteSession(source, screenModel.cards.slotIdAt(index))
            break
        case ExecutiveOngoingSessionScreenModel.Warn:
            CustomDialogExtension.showCustomDialog(screen, startWarning)
            break
        }
    }

    SlotListView {
        objectName: "executiveOngoingList"
        anchors.fill: parent
        model: screenModel
        onMenuTriggered: (index, entry, source) => screen.choose(index, entry, source)
    }

    Component {
        id: startWarning
        ColumnLayout {
            id: warning
            objectName: "startWarning"
            property var dialog
            spacing: 16
            Label {
                objectName: "startWarningTitle"
                text: "Warning !"
                font.pixelSize: 22
            }
            Label {
                objectName: "startWarningText"
                text: "You will start the session before 10 minutes"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Button {
                objectName: "startWarningOk"
                text: "OK"
                flat: true
                Accessible.name: "OK"
                Layout.alignment: Qt.AlignRight
                onClicked: warning.dialog.closeWith(null)
            }
        }
    }
}
