import QtQuick
import QtQuick.Layouts
import Solvanta

AppPage {
    id: page
    objectName: "UserTypeScreen"

    UserTypeScreenModel { id: model }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 40)
        boundsBehavior: Flickable.StopAtBounds

        FormColumn {
            id: column
            pageWidth: flick.width
            sideMargin: 20
            y: Math.max(20, (parent.height - implicitHeight) / 2)
            spacing: 16

            Image {
                objectName: "userTypeLogo"
                source: "qrc:/assets/images/logo.png"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 250
                Layout.preferredWidth: 250
                Layout.bottomMargin: 4
                fillMode: Image.PreserveAspectFit
                Accessible.name: "Solvanta"
            }
            UserTypeCard {
                objectName: "executiveButton"
                text: "I am  Executive"
                onClicked: model.chooseExecutive()
            }
            UserTypeCard {
                objectName: "therapistButton"
                text: "I am  Therapist"
                onClicked: model.chooseTherapist()
            }
            UserTypeCard {
                objectName: "patientButton"
                text: "I am  Patient"
                onClicked: model.choosePatient()
            }
        }
    }
}
