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
        // Decoded once, at the size shown (the logo is square), when the page has its size.
        sourceSize.height: height
        source: sourceSize.height > 0 ? "qrc:/assets/images/logo.png" : ""
        // Shown once: no copy stays cached after the splash.
        cache: false
        fillMode: Image.PreserveAspectCrop
        smooth: true
        Accessible.name: "Solvanta"
    }

    SplashScreenModel { }
}
