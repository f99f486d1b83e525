pragma ComponentBehavior: Bound
import QtQuick
import Solvanta

// The one way screens show an asynchronous value: the loading view, the error view (with a
// retry when wanted) or the data. The data item stays while the value keeps showing data,
// so a refresh does not rebuild it.
Item {
    id: display

    // AsyncShown.Loading, AsyncShown.Error or AsyncShown.Data (from the screen model).
    property int shown: AsyncShown.Loading
    property string errorText
    property bool isLinear: false
    // When set, the error view offers "Try again " and emits retry().
    property bool retryEnabled: false
    property Component dataComponent: null
    // Optional replacements of the default views.
    property Component loadingComponent: null
    property Component errorComponent: null
    property Item shownItem: null

    signal retry()

    implicitWidth: shownItem ? shownItem.implicitWidth : 0
    implicitHeight: shownItem ? shownItem.implicitHeight : 0

    property Component builtFrom: null

    // Components are made with createObject, not a Loader: a Loader gives them a context of
    // their own, which components of files with bound component behaviour refuse.
    function show() {
        const wanted = display.shown === AsyncShown.Data ? display.dataComponent
                     : display.shown === AsyncShown.Error ? (display.errorComponent || defaultError)
                     : (display.loadingComponent || defaultLoading)
        if (display.shownItem && display.builtFrom === wanted)
            return
        if (display.shownItem) {
            display.shownItem.visible = false
            display.shownItem.destroy()
        }
        display.builtFrom = wanted
        display.shownItem = wanted ? wanted.createObject(display) : null
        if (display.shownItem)
            display.shownItem.anchors.fill = display
    }
    onShownChanged: show()
    onDataComponentChanged: show()
    onLoadingComponentChanged: show()
    onErrorComponentChanged: show()
    Component.onCompleted: show()

    Component {
        id: defaultLoading
        DefaultLoadingWidget {
            objectName: "loadingView"
            isLinear: display.isLinear
        }
    }
    Component {
        id: defaultError
        DefaultErrorWidget {
            objectName: "errorView"
            errorText: display.errorText
            isLinear: display.isLinear
            retryEnabled: display.retryEnabled
            onRetry: display.retry()
        }
    }
}
