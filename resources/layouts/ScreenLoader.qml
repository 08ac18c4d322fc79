// Draws a screen controller with the layout named after it.
import QtQuick

Loader {
    id: loader
    property var controller: null
    // What lies behind a presented screen, for its blurred backdrop.
    property Item backdrop: null
    clip: true
    onControllerChanged: {
        if (controller)
            setSource(Qt.resolvedUrl(controller.layoutName + ".qml"), { controller: controller })
        else
            source = ""
    }
    Component.onCompleted: if (controller && !item) setSource(Qt.resolvedUrl(controller.layoutName + ".qml"), { controller: controller })

    // Gives the keys to the screen drawn here (to the top of a stack).
    function focusScreen() {
        if (!item)
            return
        if (item.focusTopScreen)
            item.focusTopScreen()
        else
            item.forceActiveFocus()
    }
}
