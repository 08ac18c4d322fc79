// A style or saved-picture cell: the picture with rounded corners and, for
// styles, the name over a dark fade at the bottom; a saved clip shows a
// play mark over its first picture.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: cell
    objectName: "faceCell"
    property string name: ""
    property string image: ""
    property bool isFromMyLibrary: false
    // The saved item's kind: "photo", "burst" or "video".
    property string kind: ""
    signal tapped()

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 16
        color: "#1C1C1E"
        border.color: "#333333"
        border.width: 1
        clip: true

        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 1
            source: cell.image
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(width * 2, height * 2)
            asynchronous: false
            cache: true
        }
        Rectangle {
            visible: !cell.isFromMyLibrary
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
            height: 52
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#CC000000" }
            }
        }
        Text {
            objectName: "styleName"
            visible: !cell.isFromMyLibrary
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            text: cell.name
            color: "#FFFFFF"
            font: Fonts.named("DMSans-Regular", 15)
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.WordWrap
        }
        Image {
            objectName: "clipMark"
            visible: cell.kind === "video"
            anchors.centerIn: parent
            source: "icons/play.svg"
            width: Math.min(44, parent.width / 2)
            height: width
            sourceSize: Qt.size(88, 88)
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: cell.tapped()
    }
}
