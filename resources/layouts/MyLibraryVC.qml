// The library tab: a strip per group of saved pictures, or the empty state.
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
        Text {
            objectName: "lblHeaderTitle"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: Texts.t("KMyLibrary")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-ExtraBold", 22)
        }
        IconButton {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            icon: "icons/settings.svg"
            onClicked: controller.btnSetting()
        }
    }

    ListView {
        id: table
        objectName: "tblFaces"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: controller && !controller.showNoData
        clip: true
        bottomMargin: 100
        boundsBehavior: Flickable.StopAtBounds
        model: controller ? controller.sections : []
        delegate: LibraryTblCell {
            width: table.width
            height: 255
            row: index
            title: modelData.category
            photos: modelData.photos
            onArrowTapped: controller.connected(index)
            onPhotoTapped: function(item) { controller.openPhoto(index, item) }
        }
    }

    Column {
        id: viewNoData
        objectName: "viewNoData"
        visible: controller && controller.showNoData
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 32 }
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            radius: 28
            color: "#1C1C1E"
            border.color: "#333333"
            Image {
                anchors.centerIn: parent
                source: "icons/library_unselected.svg"
                sourceSize: Qt.size(96, 96)
                width: 44
                height: 44
            }
        }
        Text {
            objectName: "lblYourPhotos"
            width: parent.width
            text: Texts.t("KYourPhotos")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 22)
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "lblYourPhotosWillAppear"
            width: parent.width
            text: Texts.t("KYourPhotosWillAppear")
            color: "#999999"
            font: Fonts.named("DMSans-Regular", 17)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
