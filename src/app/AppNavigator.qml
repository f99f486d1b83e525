import QtQuick
import QtQuick.Controls
import Solvanta

// Mirrors the router's stack: every push, pop and replace of AppRouter shows here. The pages and
// the properties they are made with come from the route table, through the router.
StackView {
    id: stack
    objectName: "routeStack"
    property bool leaving: false

    function handleBack() {
        if (PopupRegistry.closeTop())
            return
        const page = stack.currentItem as AppPage
        if (page)
            page.backAction()
        else
            AppScope.router.back()
    }
    // A route shown without transition also leaves without one.
    function operationFor(transition: int): int {
        return transition === 2 ? StackView.Immediate : StackView.Transition
    }

    // Screens compile when first opened, so start-up loads only the splash screen. StackView takes
    // a page file as text.
    initialItem: String(AppScope.router.startPage)

    Connections {
        target: AppScope.router
        function onPushed(id: int, name: string, page: url, properties: var, transition: int) {
            stack.push(String(page), properties, stack.operationFor(transition))
        }
        function onPopped(count: int, transition: int) {
            if (count >= stack.depth) {
                stack.clear()
                return
            }
            stack.pop(stack.get(stack.depth - 1 - count), stack.operationFor(transition))
        }
        function onReplacedAll(id: int, name: string, page: url, properties: var, transition: int) {
            stack.replace(null, String(page), properties, stack.operationFor(transition))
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
}
