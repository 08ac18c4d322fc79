// One option row of the settings screens: a label and a chevron (or
// whatever the row puts on its right), tapped as a whole.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: row
    property alias text: label.text
    property int tag: 0
    property bool chevron: true
    default property alias trailing: trailingHost.data
    // No parameter: a handler reads the row's own `tag`.
    signal clicked()
    height: 56
    color: area.pressed ? "#2C2C2E" : "transparent"
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: row.chevron
        onClicked: row.clicked()
    }
    Text {
        id: label
        anchors { left: parent.left; leftMargin: 16; right: trailingHost.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        color: "#FFFFFF"
        font: Fonts.named("DMSans-Medium", 18)
        elide: Text.ElideRight
    }
    Item {
        id: trailingHost
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: childrenRect.width
        height: childrenRect.height
    }
    Image {
        visible: row.chevron
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        source: "icons/arrow_right.svg"
        sourceSize: Qt.size(20, 20)
        width: 20
        height: 20
        opacity: 0.6
    }
}
