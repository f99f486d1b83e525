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
        const component = screens[screen]
        return component ? component : placeholder
    }
    function pageProperties(name, screen, args) {
        return { routeName: name, routeArgs: args, screenName: screen }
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

    readonly property var screens: ({
        "SplashScreen": splash,
        "DashboardScreen": dashboardScreen,
        "UserTypeScreen": userTypeScreen,
        "LoginScreen": loginScreen,
        "MobileNumberScreen": mobileNumberScreen,
        "VerifyOtpScreen": verifyOtpScreen,
        "ExecutiveOngoingSessionScreen": executiveOngoingPage,
        "ExecutiveCompletedSessionScreen": executiveCompletedPage,
        "ExecutiveCancelledSessionScreen": executiveCancelledPage,
    })

    Component { id: splash; SplashScreen { routeName: "SplashRoute" } }
    Component { id: userTypeScreen; UserTypeScreen { } }
    Component { id: loginScreen; LoginScreen { } }
    Component { id: mobileNumberScreen; MobileNumberScreen { } }
    Component { id: verifyOtpScreen; VerifyOtpScreen { } }
    Component { id: dashboardScreen; DashboardScreen { } }
    Component { id: placeholder; PlaceholderScreen { } }
    Component { id: executiveOngoingPage; ExecutiveBoardPage { board: Component { ExecutiveOngoingSessionScreen { } } } }
    Component { id: executiveCompletedPage; ExecutiveBoardPage { board: Component { ExecutiveCompletedSessionScreen { } } } }
    Component { id: executiveCancelledPage; ExecutiveBoardPage { board: Component { ExecutiveCancelledSessionScreen { } } } }
}
