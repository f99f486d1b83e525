import QtQuick
import QtQuick.Controls
import Solvanta

// The connectivity banner: a thin progress bar before the first status, nothing while
// connected, otherwise a message with one raised button that looks the status up afresh.
Item {
    id: root
    objectName: "defaultNoInternetWidget"

    readonly property alias model: status
    readonly property bool checking: status.shown === NoInternetModel.Checking
    readonly property bool bannerShown: status.shown === NoInternetModel.Disconnected
                                        || status.shown === NoInternetModel.Failed

    implicitHeight: checking ? progress.implicitHeight : bannerShown ? banner.implicitHeight : 0

    NoInternetModel {
        id: status
    }

    ProgressBar {
        id: progress
        objectName: "noInternetProgress"
        visible: root.checking
        indeterminate: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // The message row is made the first time it is needed: most sessions never show it.
    onBannerShownChanged: {
        if (bannerShown && banner.status === Loader.Null)
            banner.setSource("NoInternetBanner.qml", { model: status })
    }
    Loader {
        id: banner
        visible: root.bannerShown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
