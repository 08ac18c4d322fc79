// The green full-width call-to-action button.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: button
    property alias text: label.text
    property string fontName: "DMSans-Bold"
    property real fontSize: 22
    property color textColor: "#000000"
    signal clicked()
    height: 56
    radius: height / 2
    color: "#90F655"
    opacity: area.pressed ? 0.8 : 1
    Text {
        id: label
        anchors.centerIn: parent
        color: button.textColor
        font: Fonts.named(button.fontName, button.fontSize)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
