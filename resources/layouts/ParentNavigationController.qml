// A navigation stack: one page per screen, sliding in and out, under a
// header bar that screens show or hide.
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import Gurnbox.Widgets 1.0

Item {
    id: container
    property var controller: null
    objectName: "navigationContainer"

    // A presented stack covers what lies behind it, its bar included.
    Rectangle { anchors.fill: parent; color: "#000000" }

    NavigationBar {
        id: bar
        z: 2
        visible: controller && !controller.navigationBarHidden
        screen: controller ? controller.topViewController : null
        canGoBack: stack.depth > 1
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    StackView {
        id: stack
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: bar.visible ? bar.bottom : parent.top }
        pushEnter: Transition { XAnimator { from: stack.width; to: 0; duration: 350; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -stack.width * 0.3; duration: 350; easing.type: Easing.OutCubic } }
        popEnter: Transition { XAnimator { from: -stack.width * 0.3; to: 0; duration: 350; easing.type: Easing.OutCubic } }
        popExit: Transition { XAnimator { from: 0; to: stack.width; duration: 350; easing.type: Easing.OutCubic } }
    }

    Component {
        id: page
        ScreenLoader { }
    }

    function sync() {
        if (!controller)
            return
        var screens = controller.stack
        var same = 0
        while (same < stack.depth && same < screens.length && stack.get(same, StackView.ForceLoad).controller === screens[same])
            ++same
        var operation = controller.lastChangeAnimated && stack.depth > 0 ? StackView.Transition : StackView.Immediate
        if (same < stack.depth) {
            if (same === 0)
                stack.clear(StackView.Immediate)
            else
                stack.pop(stack.get(same - 1), screens.length > same ? StackView.Immediate : operation)
        }
        for (var i = same; i < screens.length; ++i)
            stack.push(page, { controller: screens[i] }, i === screens.length - 1 ? operation : StackView.Immediate)
        // The new top takes the keys, unless a screen is presented over the stack.
        if (container.Window.window && container.Window.window.focusTopScreenLater)
            container.Window.window.focusTopScreenLater()
    }

    function focusTopScreen() {
        if (stack.currentItem)
            stack.currentItem.focusScreen()
        else
            container.forceActiveFocus()
    }

    Connections {
        target: controller
        function onStackChanged() { container.sync() }
    }
    Component.onCompleted: sync()
}
