// A page standing in for a screen still to come.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"
    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 32 }
        spacing: 14
        Text {
            objectName: "placeholderHeading"
            width: parent.width
            text: controller ? controller.heading : ""
            color: "#FFFFFF"
            font: Fonts.named("DMSans-ExtraBold", 26)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: controller ? controller.message : ""
            color: "#B3B3B3"
            font: Fonts.named("DMSans-Regular", 16)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.2
        }
        Item { width: 1; height: 10 }
        PillButton {
            objectName: "btnClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            text: Texts.t("KBack")
            fontSize: 18
            onClicked: controller.btnClose()
        }
    }
}
