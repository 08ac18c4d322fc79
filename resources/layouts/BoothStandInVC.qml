// Stands in for the live booth until it is built: what a tapped reminder
// opens, with the promotion and the settings the booth will carry.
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
            objectName: "btnHome"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            icon: "icons/home.svg"
            onClicked: controller.btnHome()
        }
        Text {
            anchors.centerIn: parent
            text: Texts.t("KBooth")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
        }
        IconButton {
            objectName: "btnSetting"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            icon: "icons/settings.svg"
            onClicked: controller.btnSetting()
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 32 }
        spacing: 14
        Text {
            objectName: "boothHeading"
            width: parent.width
            text: Texts.t("KBoothSoonTitle")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-ExtraBold", 26)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: Texts.t("KBoothSoon")
            color: "#B3B3B3"
            font: Fonts.named("DMSans-Regular", 16)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.2
        }
    }

    Rectangle {
        id: viewJestreel
        objectName: "viewJestreel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 40 }
        height: 92
        radius: 20
        color: "#1C1C1E"
        border.color: "#333333"
        Rectangle {
            id: icon
            objectName: "btnIcon"
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            width: 64; height: 64; radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: "#FF5E3A" }
                GradientStop { position: 1; color: "#B620E0" }
            }
            Text { anchors.centerIn: parent; text: "J"; color: "#FFFFFF"; font: Fonts.named("DMSans-ExtraBold", 34) }
        }
        Column {
            anchors { left: icon.right; leftMargin: 14; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            spacing: 4
            Text { width: parent.width; text: Texts.t("KJestreelTitle"); color: "#FFFFFF"; font: Fonts.named("DMSans-Bold", 17); elide: Text.ElideRight }
            Text { width: parent.width; text: Texts.t("KJestreelDesc"); color: "#B3B3B3"; font: Fonts.named("DMSans-Regular", 14); elide: Text.ElideRight; maximumLineCount: 2; wrapMode: Text.WordWrap }
        }
        MouseArea { anchors.fill: parent; onClicked: controller.btnRedirectToJestreel() }
    }
}
