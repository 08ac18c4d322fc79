// A rounded card of option rows with hairlines between them.
import QtQuick

Rectangle {
    default property alias rows: column.data
    width: parent ? parent.width : 0
    height: column.implicitHeight
    radius: 16
    color: "#1C1C1E"
    border.color: "#333333"
    clip: true
    Column {
        id: column
        width: parent.width
    }
}
