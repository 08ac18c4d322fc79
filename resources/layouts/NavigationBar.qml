// The header bar of a navigation stack: back button, title, and a one-point
// line in "#333333" along its bottom.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: bar
    property var screen: null
    property bool canGoBack: false
    color: "transparent"
    readonly property real topInset: screen ? screen.cnTopOfNavBar : 20
    height: topInset + (screen && screen.largeTitles ? 96 : 44)

    Item {
        id: row
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 44
        visible: !(screen && screen.largeTitles)

        Text {
            anchors.centerIn: parent
            text: screen ? screen.title : ""
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
            elide: Text.ElideRight
            width: Math.min(implicitWidth, parent.width - 120)
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Text {
        visible: screen && screen.largeTitles
        anchors { left: parent.left; leftMargin: 16; bottom: parent.bottom; bottomMargin: 8 }
        text: screen ? screen.title : ""
        color: "#FFFFFF"
        font: Fonts.named("DMSans-SemiBold", 40)
    }
    MouseArea {
        id: back
        objectName: "navBack"
        visible: bar.canGoBack || (screen && screen.leftBarButtonTitle !== "")
        // Bar buttons keep to the top row; a large title sits below them.
        anchors { left: parent.left; top: parent.top; topMargin: bar.topInset }
        width: 88
        height: 44
        onClicked: {
            if (screen && screen.leftBarButtonTitle !== "")
                screen.leftBarButtonClicked()
            else if (screen)
                screen.btnNavBack()
        }
        Image {
            visible: !(screen && screen.leftBarButtonTitle !== "")
            source: "icons/back.svg"
            sourceSize: Qt.size(24, 24)
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        }
        Text {
            visible: screen && screen.leftBarButtonTitle !== ""
            text: screen ? screen.leftBarButtonTitle : ""
            color: "#FFFFFF"
            font: Fonts.named("SFProRounded-Semibold", 18)
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        }
    }
    MouseArea {
        objectName: "navRight"
        visible: screen && screen.rightBarButtonTitle !== ""
        anchors { right: parent.right; top: parent.top; topMargin: bar.topInset }
        width: rightTitle.implicitWidth + 32
        height: 44
        onClicked: screen.rightBarButtonClicked()
        Text {
            id: rightTitle
            text: screen ? screen.rightBarButtonTitle : ""
            color: "#90F655"
            font: Fonts.named("SFProRounded-Semibold", 18)
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: "#333333"
    }
}
