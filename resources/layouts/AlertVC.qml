// An alert with one button, or with a cancel button on its left.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: alert
    property var controller: null
    // Return answers with the default button, Escape with cancel (or the
    // only button).
    Keys.onPressed: (event) => {
        if (!controller)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            controller.tapButton()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            controller.hasCancel ? controller.tapCancel() : controller.tapButton()
            event.accepted = true
        }
    }
    Rectangle { anchors.fill: parent; color: "#66000000" }
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.centerIn: parent
        width: 280
        // The column's margins above and below the text, the divider, the button.
        height: column.anchors.topMargin + column.implicitHeight + 18 + 1 + button.height
        radius: 16
        color: "#2C2C2E"
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18; topMargin: 20 }
            spacing: 6
            Text {
                objectName: "alertTitle"
                visible: controller && controller.hasTitle
                width: parent.width
                text: controller ? controller.alertTitle : ""
                color: "#FFFFFF"
                font: Fonts.named("DMSans-SemiBold", 17)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "alertMessage"
                visible: controller && controller.hasMessage
                width: parent.width
                text: controller ? controller.message : ""
                color: "#D0D0D0"
                font: Fonts.named("DMSans-Regular", 13)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: button.top } height: 1; color: "#48484A" }
        MouseArea {
            id: cancelButton
            objectName: "alertCancelButton"
            visible: controller ? controller.hasCancel : false
            anchors { left: parent.left; bottom: parent.bottom }
            width: visible ? parent.width / 2 : 0
            height: 44
            onClicked: controller.tapCancel()
            Text { anchors.centerIn: parent; text: controller ? controller.cancelTitle : ""; color: "#FFFFFF"; font: Fonts.named("DMSans-Regular", 17) }
            Rectangle { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 1; color: "#48484A" }
        }
        MouseArea {
            id: button
            objectName: "alertButton"
            anchors { left: cancelButton.right; right: parent.right; bottom: parent.bottom }
            height: 44
            onClicked: controller.tapButton()
            Text { anchors.centerIn: parent; text: controller ? controller.buttonTitle : ""; color: "#90F655"; font: Fonts.named("DMSans-SemiBold", 17) }
        }
    }
}
