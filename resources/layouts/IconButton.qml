// A round icon button on a dark translucent disc.
import QtQuick

Rectangle {
    id: button
    property string icon: ""
    signal clicked()
    width: 44
    height: 44
    radius: 22
    color: area.pressed ? "#33FFFFFF" : "#1AFFFFFF"
    Image {
        anchors.centerIn: parent
        source: button.icon
        sourceSize: Qt.size(48, 48)
        width: 24
        height: 24
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
