// The header of the settings screens: a back button and the title.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: header
    property var screen: null
    property alias title: title.text
    height: 52
    IconButton {
        objectName: "btnBack"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        icon: "icons/back.svg"
        onClicked: screen.leftBarButtonClicked()
    }
    Text {
        id: title
        objectName: "lblHeaderTitle"
        anchors.centerIn: parent
        color: "#FFFFFF"
        font: Fonts.named("DMSans-SemiBold", 17)
    }
}
