pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Solvanta

// Mirrors the router's stack: every push, pop and replace of AppRouter shows here.
StackView {
    id: stack
    objectName: "routeStack"
    property bool leaving: false

    function componentFor(screen) {
        const known = screens[screen]
        return known ? known.page : placeholder
    }
    function pageProperties(name, screen, args) {
        const known = screens[screen]
        return Object.assign({ routeName: name, routeArgs: args, screenName: screen }, known ? known.properties : {})
    }
    function handleBack() {
        if (PopupRegistry.closeTop())
            return
        if (stack.currentItem && stack.currentItem.backAction)
            stack.currentItem.backAction()
        else
            AppScope.router.back()
    }
    function operationFor(transition) {
        return transition === 2 ? StackView.Immediate : StackView.Transition
    }

    initialItem: splash

    Connections {
        target: AppScope.router
        function onPushed(id, name, screen, args, transition) {
            stack.push(stack.componentFor(screen), stack.pageProperties(name, screen, args), stack.operationFor(transition))
        }
        function onPopped(count) {
            if (count >= stack.depth) {
                stack.clear()
                return
            }
            stack.pop(stack.get(stack.depth - 1 - count), StackView.Transition)
        }
        function onReplacedAll(id, name, screen, args, transition) {
            stack.replace(null, stack.componentFor(screen), stack.pageProperties(name, screen, args), stack.operationFor(transition))
        }
        function onLastRouteLeft() {
            stack.leaving = true
            Qt.quit()
        }
    }

    // The slide-in: a full page width from the right, linear, 300 ms; back plays it in reverse.
    pushEnter: Transition {
        XAnimator { from: stack.width; to: 0; duration: 300; easing.type: Easing.Linear }
    }
    pushExit: Transition { PauseAnimation { duration: 300 } }
    popEnter: Transition { }
    popExit: Transition {
        XAnimator { from: 0; to: stack.width; duration: 300; easing.type: Easing.Linear }
    }
    replaceEnter: Transition {
        XAnimator { from: stack.width; to: 0; duration: 300; easing.type: Easing.Linear }
    }
    replaceExit: Transition { PauseAnimation { duration: 300 } }

    // Each screen's page (a file, compiled when first opened, so start-up loads only the splash
    // screen) and the properties it is made with.
    function screenAt(path, properties) {
        return { page: Qt.resolvedUrl("../../" + path), properties: properties || {} }
    }
    function boardAt(name) {
        return screenAt("features/executive/presentation/ExecutiveBoardPage.qml",
                        { board: Qt.resolvedUrl("../../features/executive/presentation/" + name + ".qml") })
    }
    readonly property var screens: ({
        "SplashScreen": { page: splash, properties: {} },
        "DashboardScreen": screenAt("features/dashboard/presentation/DashboardScreen.qml"),
        "UserTypeScreen": screenAt("features/authentication/presentation/screen/UserTypeScreen.qml"),
        "LoginScreen": screenAt("features/authentication/presentation/screen/LoginScreen.qml"),
        "MobileNumberScreen": screenAt("features/authentication/presentation/screen/MobileNumberScreen.qml"),
        "VerifyOtpScreen": screenAt("features/authentication/presentation/screen/VerifyOtpScreen.qml"),
        "ExecutiveOngoingSessionScreen": boardAt("ExecutiveOngoingSessionScreen"),
        "ExecutiveCompletedSessionScreen": boardAt("ExecutiveCompletedSessionScreen"),
        "ExecutiveCancelledSessionScreen": boardAt("ExecutiveCancelledSessionScreen"),
    })

    Component { id: splash; SplashScreen { routeName: "SplashRoute" } }
    Component { id: placeholder; PlaceholderScreen { } }
}
