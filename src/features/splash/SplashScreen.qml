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
        // Shown once: no copy stays cached after the splash. (Decoding it smaller would save
        // little and soften the logo's edge.)
        cache: false
        fillMode: Image.PreserveAspectCrop
        smooth: true
        Accessible.name: "Solvanta"
    }

    SplashScreenModel { }
}
