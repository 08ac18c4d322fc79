// One library group: its title, the arrow to its grid and a strip of its
// pictures (about three in view).
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: cell
    property int row: 0
    property string title: ""
    property var photos: []
    signal arrowTapped()
    signal photoTapped(int item)

    Text {
        id: lblTitle
        anchors { left: parent.left; leftMargin: 16; right: rightArrowButton.left; top: parent.top; topMargin: 12 }
        text: cell.title
        color: "#FFFFFF"
        font: Fonts.named("DMSans-SemiBold", 20)
        elide: Text.ElideRight
    }
    MouseArea {
        id: rightArrowButton
        objectName: "rightArrowButton"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: lblTitle.verticalCenter }
        width: 44
        height: 44
        onClicked: cell.arrowTapped()
        Image {
            objectName: "imgRightArrow"
            anchors.centerIn: parent
            source: "icons/arrow_right.svg"
            sourceSize: Qt.size(48, 48)
            width: 22
            height: 22
        }
    }
    ListView {
        id: collFaces
        anchors { left: parent.left; right: parent.right; top: lblTitle.bottom; topMargin: 12; bottom: parent.bottom; bottomMargin: 8 }
        orientation: ListView.Horizontal
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: cell.photos
        delegate: Item {
            // Three and a bit on a phone; on a wider window more pictures
            // show rather than wider cells, which would crop them.
            width: Math.min((collFaces.width - 10) / 3.04, collFaces.height * 300 / 380 + 8)
            height: collFaces.height
            FaceStyleCollCell {
                anchors.fill: parent
                anchors.rightMargin: 8
                name: modelData.name
                image: modelData.image
                kind: modelData.kind
                isFromMyLibrary: true
                onTapped: cell.photoTapped(index)
            }
        }
    }
}
