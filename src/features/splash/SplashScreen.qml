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
        // Raw pixels from the binary: the first frame waits for no decoder.
        source: "image://raw/logo"
        // Shown once: nothing stays cached after the splash.
        cache: false
        fillMode: Image.PreserveAspectCrop
        smooth: true
        Accessible.name: "Solvanta"
    }

    SplashScreenModel { }
}
