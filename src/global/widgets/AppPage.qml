import QtQuick
import QtQuick.Controls
import Solvanta

// Base of every routed screen: it knows its route and how to go back. The fields of a route's
// argument record arrive as required properties of its page.
Page {
    id: page
    property string routeName
    property string screenName

    // The system back action of this page; screens with their own rule replace it.
    function backAction() {
        AppScope.router.back()
    }
}
