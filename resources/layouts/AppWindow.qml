// The app's window: the root screen (swapped with a cross-dissolve) and the
// screens presented over it.
import QtQuick
import QtQuick.Window

Window {
    id: window
    width: appWindow.screenWidth
    height: appWindow.screenHeight
    minimumWidth: 320
    minimumHeight: 480
    // The host shows it, where the user left it last time.
    visible: false
    color: "#000000"
    title: "Gurnbox"

    Connections {
        target: appWindow
        function onRaiseRequested() { window.raise(); window.requestActivate() }
        function onPresentationChanged() { window.focusTopScreenLater() }
    }

    // F11 shows any screen full screen and leaves it again; so does Escape,
    // which the screens get back once the window is a window again.
    Shortcut {
        objectName: "fullScreenShortcut"
        sequence: "F11"
        context: Qt.ApplicationShortcut
        onActivated: appWindow.toggleFullScreen()
    }
    Shortcut {
        sequence: "Escape"
        context: Qt.ApplicationShortcut
        enabled: appWindow.fullScreen
        onActivated: appWindow.leaveFullScreen()
    }

    // Keys go to the screen on top: a presented screen while it shows, the
    // screen below again once it closes, the new top of a stack.
    function focusTopScreen() {
        var top = presented.count > 0 ? presented.itemAt(presented.count - 1) : rootHost.current
        if (top)
            top.focusScreen()
    }
    function focusTopScreenLater() { Qt.callLater(window.focusTopScreen) }

    Item {
        id: rootHost
        objectName: "rootHost"
        anchors.fill: parent
        property var current: null

        function install() {
            var previous = current
            var next = rootComponent.createObject(rootHost, { controller: appWindow.rootViewController, opacity: 0 })
            current = next
            var seconds = previous ? appWindow.rootTransitionSeconds : 0
            if (seconds <= 0) {
                next.opacity = 1
                if (previous) previous.destroy()
                return
            }
            fade.target = next
            fade.duration = seconds * 1000
            fade.previous = previous
            fade.restart()
        }

        NumberAnimation {
            id: fade
            property var previous: null
            property: "opacity"
            from: 0
            to: 1
            onFinished: if (previous) { previous.destroy(); previous = null }
        }

        Component {
            id: rootComponent
            ScreenLoader { anchors.fill: parent }
        }

        Connections {
            target: appWindow
            function onRootChanged() { rootHost.install(); window.focusTopScreenLater() }
        }
        Component.onCompleted: if (appWindow.rootViewController) install()
    }

    // A picture dragged from a file manager opens in the photo flow.
    DropArea {
        objectName: "pictureDrop"
        anchors.fill: parent
        onEntered: (drag) => { if (!appWindow.acceptsDrop(drag.urls)) drag.accepted = false }
        onDropped: (drop) => {
            if (!appWindow.acceptsDrop(drop.urls))
                return
            drop.acceptProposedAction()
            appWindow.dropFiles(drop.urls)
        }
    }

    Item {
        id: presentedHost
        objectName: "presentedHost"
        anchors.fill: parent
        Repeater {
            id: presented
            model: appWindow.presentedScreens
            delegate: ScreenLoader {
                anchors.fill: parent
                controller: modelData
                backdrop: rootHost
                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: appWindow.lastPresentationAnimated ? 300 : 0 } }
            }
        }
    }
}
