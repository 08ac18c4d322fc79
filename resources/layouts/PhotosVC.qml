// The photo source: the library's grid, the permission panel, and the bar
// with the camera and album buttons; a busy veil while a style is applied.
import QtQuick
import QtQuick.Controls.Basic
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
            objectName: "lblTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 130)
            elide: Text.ElideRight
            text: controller ? controller.titleText : ""
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: "#333333"
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        GridView {
            id: collFaces
            objectName: "collFaces"
            property real layoutWidth: screen.width - 32
            x: 16
            width: layoutWidth + 10
            height: parent.height
            topMargin: 16
            bottomMargin: 150
            clip: true
            visible: controller && !controller.permissionVisible
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 320
            property size item: controller ? controller.itemSize(layoutWidth) : Qt.size(100, 150)
            cellWidth: item.width + 10
            cellHeight: item.height + 10
            model: controller ? controller.photoCount : 0
            delegate: Item {
                width: collFaces.cellWidth
                height: collFaces.cellHeight
                FaceStyleCollCell {
                    objectName: "photoCell"
                    width: collFaces.item.width
                    height: collFaces.item.height
                    isFromMyLibrary: true
                    image: {
                        if (!controller)
                            return ""
                        controller.thumbnailsVersion
                        return controller.thumbnailUrl(index)
                    }
                    onTapped: controller.selectPhoto(index)
                }
            }
        }

        Text {
            objectName: "lblEmpty"
            visible: controller && !controller.permissionVisible && controller.photoCount === 0
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 40 }
            text: controller && controller.loadingLibrary ? Texts.t("KLoadingPhotos") : Texts.t("KNoPhotos")
            color: "#B3B3B3"
            font: Fonts.named("DMSans-Regular", 15)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Item {
            id: viewPermission
            objectName: "viewPermission"
            anchors.fill: parent
            visible: controller && controller.permissionVisible
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -50 }
                anchors.leftMargin: Math.max(32, (parent.width - 420) / 2)
                anchors.rightMargin: Math.max(32, (parent.width - 420) / 2)
                spacing: 16
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "icons/library_unselected.svg"
                    sourceSize: Qt.size(96, 96)
                    width: 48
                    height: 48
                }
                Text {
                    width: parent.width
                    text: Texts.t("KPhotoAccessTitle")
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-Bold", 22)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "lblPermission"
                    width: parent.width
                    text: Texts.t("KPhotoAccessText")
                    color: "#B3B3B3"
                    font: Fonts.named("DMSans-SemiBold", 17)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 1.15
                }
                Item { width: 1; height: 4 }
                PillButton {
                    objectName: "btnContinue"
                    width: parent.width
                    text: Texts.t("KChooseFolder")
                    fontSize: 22
                    onClicked: controller.btnContinue()
                }
            }
        }
    }

    Item {
        id: viewBlur
        objectName: "viewBlur"
        width: 312
        height: 60
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: controller && controller.cnTopOfNavBar > 20 ? 40 : 20 }
        CustomBlurEffectView {
            anchors.fill: parent
            source: content
            radius: 30
            blurRadius: 10
            colorTint: "#000000"
            colorTintAlpha: 0.7
        }
        Rectangle { anchors.fill: parent; radius: 30; color: "transparent"; border.color: "#333333" }
        Row {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: "btnCamera", text: Texts.t("KCamera") },
                    { name: "btnAlbum", text: Texts.t("KAlbum") }
                ]
                delegate: Item {
                    objectName: modelData.name
                    width: viewBlur.width / 2
                    height: viewBlur.height
                    Rectangle {
                        anchors { fill: parent; margins: 6 }
                        radius: height / 2
                        color: area.pressed ? "#33FFFFFF" : "transparent"
                    }
                    Text {
                        anchors.centerIn: parent
                        text: modelData.text
                        color: "#FFFFFF"
                        font: Fonts.named("DMSans-Bold", 15)
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: index === 0 ? controller.btnCamera() : controller.btnAlbum()
                    }
                }
            }
        }
        Rectangle { anchors.centerIn: parent; width: 1; height: 28; color: "#48484A" }
    }

    Item {
        objectName: "busyVeil"
        anchors.fill: parent
        visible: controller && controller.busy
        Rectangle { anchors.fill: parent; color: "#99000000" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: 14
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
            Text {
                text: Texts.t("KApplyingStyle")
                color: "#FFFFFF"
                font: Fonts.named("DMSans-SemiBold", 17)
            }
        }
    }
}
