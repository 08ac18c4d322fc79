// The grid of one library group.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: controller ? controller.cnTopOfNavBar : 20 }
        height: 52
        IconButton {
            objectName: "btnBack"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            icon: "icons/back.svg"
            onClicked: controller.btnNavBack()
        }
        Text {
            objectName: "lblHeaderTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 130)
            elide: Text.ElideRight
            text: controller ? controller.headerTitle : ""
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: "#333333"
        }
    }

    GridView {
        id: collFaces
        objectName: "collFaces"
        // The layout width is the screen less 16-point margins; the view is
        // 10 points wider so the last column's trailing gap fits.
        property real layoutWidth: screen.width - 32
        x: 16
        width: layoutWidth + 10
        anchors { top: header.bottom; bottom: parent.bottom }
        topMargin: 16
        bottomMargin: 150
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        property size item: controller ? controller.itemSize(layoutWidth) : Qt.size(100, 150)
        cellWidth: item.width + 10
        cellHeight: item.height + 10
        model: controller ? controller.photos : []
        delegate: Item {
            width: collFaces.cellWidth
            height: collFaces.cellHeight
            FaceStyleCollCell {
                width: collFaces.item.width
                height: collFaces.item.height
                name: modelData.name
                image: modelData.image
                kind: modelData.kind
                isFromMyLibrary: true
                onTapped: controller.openPhoto(index)
            }
        }
    }
}
