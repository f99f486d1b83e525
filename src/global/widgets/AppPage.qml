import QtQuick
import QtQuick.Controls
import Solvanta

// Base of every routed screen: it knows its route and how to go back.
Page {
    id: page
    property string routeName
    property string screenName
    property var routeArgs: ({})

    // The system back action of this page; screens with their own rule replace it.
    function backAction() {
        AppScope.router.back()
    }
}
