import QtQuick
import Solvanta

AppPage {
    id: page
    objectName: "SplashScreen"

    Image {
        objectName: "splashLogo"
        anchors.centerIn: parent
        height: page.height / 4
        width: height
        source: "qrc:/assets/images/logo.png"
        fillMode: Image.PreserveAspectCrop
        smooth: true
        Accessible.name: "Solvanta"
    }

    SplashScreenModel { }
}
