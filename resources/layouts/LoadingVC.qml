// The processing screen: the photo, a line saying the picture is being
// drawn, the 21-bar strip, the "Finalizing" dots and the cancel button.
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
            objectName: "lblTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 40)
            elide: Text.ElideRight
            text: controller ? controller.titleText : ""
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
        }
    }

    Rectangle {
        id: imageFrame
        objectName: "imgPhoto"
        property real fit: picture.implicitWidth > 0 ? Math.min(area.width / picture.implicitWidth, area.height / picture.implicitHeight) : 0
        anchors.centerIn: area
        width: picture.implicitWidth > 0 ? picture.implicitWidth * fit : area.width
        height: picture.implicitWidth > 0 ? picture.implicitHeight * fit : area.height
        radius: 20
        color: "#1C1C1E"
        border.color: "#333333"
        clip: true
        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 1
            source: controller ? controller.imageUrl : ""
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(1200, 1200)
            smooth: true
        }
    }
    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: message.top; margins: 24 }
    }

    Text {
        id: message
        objectName: "lblDrawing"
        anchors { left: parent.left; right: parent.right; bottom: status.top; margins: 32; bottomMargin: 14 }
        text: Texts.t("KDrawingPicture")
        color: "#B3B3B3"
        font: Fonts.named("DMSans-Regular", 15)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Row {
        id: status
        objectName: "statusLabel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: strip.top; bottomMargin: 16 }
        height: 30
        opacity: controller && controller.statusVisible ? 1 : 0
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Finalizing   "
            color: "#FFFFFF"
            font: Fonts.named("DMSans-Medium", 17)
        }
        Repeater {
            model: 3
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "•  "
                color: "#FFFFFF"
                opacity: controller && index < controller.dotState ? 1 : 0.2
                font.pixelSize: 23
                font.bold: true
            }
        }
    }

    Row {
        id: strip
        objectName: "progressStrip"
        spacing: 3.5
        anchors { horizontalCenter: parent.horizontalCenter; bottom: cancel.top; bottomMargin: controller ? controller.cnBottomOfProgress : 20 }
        Repeater {
            model: controller ? controller.totalBars : 21
            Rectangle {
                objectName: "bar"
                width: 11.33
                height: 18
                radius: 2
                clip: true
                color: controller && index < controller.currentProgressIndex ? "#90F655" : "#555555"
            }
        }
    }

    Rectangle {
        id: cancel
        objectName: "btnCancel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: controller ? controller.cnBottomOfCancel : 20 }
        width: 200
        height: 52
        radius: 26
        color: cancelArea.pressed ? "#33FFFFFF" : "#1AFFFFFF"
        border.color: "#333333"
        Text { anchors.centerIn: parent; text: Texts.t("KCancel"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17) }
        MouseArea { id: cancelArea; anchors.fill: parent; onClicked: controller.btnCancel() }
    }
}
