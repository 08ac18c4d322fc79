// The save screen: the picture, a blurred panel with save / share / delete,
// and the delete confirmation.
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
            onClicked: controller.btnBack()
        }
        Text {
            anchors.centerIn: parent
            text: Texts.t("KYourPhoto")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
        }
        Rectangle {
            objectName: "btnHome"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            height: 40
            width: homeRow.implicitWidth + 28
            radius: 20
            color: homeArea.pressed ? "#33FFFFFF" : "#1AFFFFFF"
            Row {
                id: homeRow
                anchors.centerIn: parent
                spacing: 6
                Image { source: "icons/home.svg"; sourceSize: Qt.size(40, 40); width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
                Text { text: Texts.t("KHome"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17); anchors.verticalCenter: parent.verticalCenter }
            }
            MouseArea { id: homeArea; anchors.fill: parent; onClicked: controller.btnHome() }
        }
    }

    Item {
        id: pictureArea
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: panel.top; margins: 16 }
        Item {
            // The picture alone, in its own shape fitted into the area (a pad
            // fixes the area's height): the save screen's snapshot draws
            // exactly this item, so it holds nothing but the picture.
            id: viewPhoto
            objectName: "viewPhoto"
            property real boxHeight: controller && controller.cnHeightOfCenterImage > 0 ? Math.min(controller.cnHeightOfCenterImage, parent.height) : parent.height
            property real fit: picture.implicitWidth > 0 ? Math.min(parent.width / picture.implicitWidth, boxHeight / picture.implicitHeight) : 0
            anchors.centerIn: parent
            // Whole points, so the snapshot has no half-covered pixel rows.
            width: Math.round(picture.implicitWidth * fit)
            height: Math.round(picture.implicitHeight * fit)
            Component.onCompleted: if (controller) controller.setPhotoView(viewPhoto)
            Rectangle {
                id: imgPhoto
                objectName: "imgPhoto"
                anchors.fill: parent
                radius: controller ? controller.imageCornerRadius : 16
                border.width: controller ? controller.imageBorderWidth : 1
                border.color: "#333333"
                color: "transparent"
                clip: true
                Image {
                    id: picture
                    anchors.fill: parent
                    source: controller ? controller.imageUrl : ""
                    // The item already has the picture's shape, to within a rounding.
                    fillMode: Image.Stretch
                    smooth: true
                    mipmap: true
                }
                Loader {
                    // A kept clip plays over its thumbnail, which shows until
                    // the first frame and wherever the clip cannot be played.
                    anchors.fill: parent
                    active: controller !== null && controller.clipPlayer !== null
                    sourceComponent: Item {
                        LivePreviewView {
                            objectName: "clipView"
                            anchors.fill: parent
                            visible: controller.clipPlayer.error === ""
                            frame: controller.clipPlayer.frame
                        }
                        Image {
                            objectName: "clipPaused"
                            anchors.centerIn: parent
                            visible: !controller.clipPlayer.playing && controller.clipPlayer.error === ""
                            source: "icons/play.svg"
                            sourceSize: Qt.size(128, 128)
                            width: 64
                            height: 64
                        }
                        MouseArea {
                            objectName: "clipToggle"
                            anchors.fill: parent
                            onClicked: controller.clipPlayer.toggle()
                        }
                    }
                }
                Rectangle {
                    // Draws the border over the picture's corners.
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border.width: parent.border.width
                    border.color: parent.border.color
                    visible: border.width > 0
                }
            }
        }
    }

    CustomBlurEffectView {
        id: panel
        objectName: "vwBlurContainer"
        source: pictureArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: controller ? controller.cnBottomOfRemoveBlur : 20 }
        height: 84
        radius: 28
        blurRadius: 8
        colorTint: "#000000"
        colorTintAlpha: 0.7
        tintStrength: 0.9
        Rectangle { anchors.fill: parent; radius: parent.radius; color: "transparent"; border.color: "#333333" }
        Row {
            anchors.centerIn: parent
            spacing: 12
            PillButton {
                objectName: "btnDownload"
                width: Math.min(190, panel.width - 2 * 56 - 48)
                height: 52
                fontName: "DMSans-Bold"
                fontSize: 17
                text: Texts.t("KSave")
                onClicked: controller.btnDownload()
            }
            IconButton { objectName: "btnShare"; width: 52; height: 52; radius: 26; icon: "icons/share.svg"; onClicked: controller.btnShare() }
            IconButton { objectName: "btnDelete"; width: 52; height: 52; radius: 26; icon: "icons/delete.svg"; onClicked: controller.btnDelete() }
        }
    }

    Item {
        id: viewDelete
        objectName: "viewDelete"
        anchors.fill: parent
        visible: controller && controller.deletePanelVisible
        Rectangle { anchors.fill: parent; color: "#99000000" }
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: controller ? controller.cnBottomOfRemoveBlur : 20 }
            anchors.leftMargin: Math.max(16, (parent.width - 440) / 2)
            anchors.rightMargin: Math.max(16, (parent.width - 440) / 2)
            height: deleteColumn.implicitHeight + 40
            radius: 28
            color: "#1C1C1E"
            border.color: "#333333"
            Column {
                id: deleteColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
                spacing: 10
                Text {
                    objectName: "btnDeleteTitle"
                    width: parent.width
                    text: Texts.t("KDeletePhotoTitle")
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-SemiBold", 17)
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "btnDeleteDesc"
                    width: parent.width
                    text: Texts.t("KDeletePhotoText")
                    color: "#B3B3B3"
                    font: Fonts.named("DMSans-Regular", 15)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Item { width: 1; height: 6 }
                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        objectName: "btnCanel"
                        width: (parent.width - 12) / 2
                        height: 50
                        radius: 25
                        color: "#2C2C2E"
                        Text { anchors.centerIn: parent; text: Texts.t("KCancel"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17) }
                        MouseArea { anchors.fill: parent; onClicked: controller.btnDeleteCancel() }
                    }
                    Rectangle {
                        objectName: "btnDeleteConfirm"
                        width: (parent.width - 12) / 2
                        height: 50
                        radius: 25
                        color: "#FF453A"
                        Text { anchors.centerIn: parent; text: Texts.t("KDelete"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17) }
                        MouseArea { anchors.fill: parent; onClicked: controller.btnDeletePopup() }
                    }
                }
            }
        }
    }
}
