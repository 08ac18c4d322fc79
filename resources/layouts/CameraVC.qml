// The still camera: the live preview filling the screen, a top bar with
// close and torch, and the gallery, shutter and reverse buttons below.
// Space or Return takes the photo, Escape closes.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"
    focus: true
    Component.onCompleted: forceActiveFocus()

    Keys.onPressed: (event) => {
        if (!controller)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            controller.btnCameraClick()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            controller.btnClose()
            event.accepted = true
        }
    }

    CameraPreviewView {
        id: cameraPreviewView
        objectName: "cameraPreviewView"
        anchors.fill: parent
        frame: controller.previewFrame
        mirrored: controller ? controller.previewMirrored : false
    }

    Text {
        objectName: "lblNoCamera"
        anchors.centerIn: parent
        visible: controller ? !controller.hasCamera : false
        text: Texts.t("KNoCamera")
        color: "#B3B3B3"
        font: Fonts.named("DMSans-Medium", 17)
    }

    Rectangle {
        id: header
        objectName: "viewHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: controller ? controller.cnHeightOfHeader : 73
        color: "#80000000"
        IconButton {
            objectName: "btnClose"
            anchors { left: parent.left; leftMargin: 16; bottom: parent.bottom; bottomMargin: 12 }
            icon: "icons/camera_close.svg"
            onClicked: controller.btnClose()
        }
        IconButton {
            objectName: "btnFlash"
            anchors { right: parent.right; rightMargin: 16; bottom: parent.bottom; bottomMargin: 12 }
            icon: "icons/camera_torch.svg"
            // A lit torch shows as a yellow disc.
            color: controller && controller.isFlashOn ? "#E6B800" : "#1AFFFFFF"
            onClicked: controller.btnFlash()
        }
    }

    Rectangle {
        id: footer
        objectName: "viewFooter"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 150
        color: "#80000000"
        Item {
            id: controls
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 22 }
            height: 80
            IconButton {
                objectName: "btnGallery"
                width: 52; height: 52; radius: 26
                anchors { verticalCenter: parent.verticalCenter; right: shutter.left; rightMargin: Math.min(84, (controls.width - shutter.width) / 2 - 76) }
                icon: "icons/camera_gallery.svg"
                onClicked: controller.btnGallery()
            }
            Rectangle {
                id: shutter
                objectName: "btnCamera"
                anchors.centerIn: parent
                width: 78; height: 78; radius: 39
                color: "transparent"
                border.color: "#FFFFFF"
                border.width: 5
                Rectangle {
                    anchors.centerIn: parent
                    width: 62; height: 62; radius: 31
                    color: shutterArea.pressed ? "#B3FFFFFF" : "#FFFFFF"
                }
                MouseArea { id: shutterArea; anchors.fill: parent; onClicked: controller.btnCameraClick() }
            }
            IconButton {
                objectName: "btnReverseCamera"
                width: 52; height: 52; radius: 26
                anchors { verticalCenter: parent.verticalCenter; left: shutter.right; leftMargin: Math.min(84, (controls.width - shutter.width) / 2 - 76) }
                icon: "icons/camera_reverse.svg"
                onClicked: controller.btnReverseCamera()
            }
        }
    }
}
