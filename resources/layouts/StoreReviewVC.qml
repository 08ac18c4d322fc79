// The rating sheet: five stars, "Not now", and the way to the store page.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: sheet
    property var controller: null
    Rectangle { anchors.fill: parent; color: "#80000000" }
    MouseArea { anchors.fill: parent }

    Rectangle {
        objectName: "ratingSheet"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        width: Math.min(parent.width - 48, 340)
        height: column.implicitHeight + 48
        radius: 24
        color: "#1C1C1E"
        border.color: "#333333"
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            Text {
                width: parent.width
                text: Texts.t("KRateTitle")
                color: "#FFFFFF"
                font: Fonts.named("DMSans-Bold", 20)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: Texts.t("KRateText")
                color: "#B3B3B3"
                font: Fonts.named("DMSans-Regular", 15)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Repeater {
                    model: 5
                    Text {
                        objectName: "star"
                        text: "★"
                        font.pixelSize: 36
                        color: controller && index < controller.stars ? "#90F655" : "#48484A"
                        MouseArea { anchors.fill: parent; onClicked: controller.setStars(index + 1) }
                    }
                }
            }
            Item { width: 1; height: 4 }
            PillButton {
                objectName: "btnRate"
                width: parent.width
                height: 50
                fontSize: 17
                text: Texts.t("KRateOnStore")
                onClicked: controller.btnRate()
            }
            Rectangle {
                objectName: "btnNotNow"
                width: parent.width
                height: 44
                radius: 22
                color: notNowArea.pressed ? "#33FFFFFF" : "transparent"
                Text { anchors.centerIn: parent; text: Texts.t("KNotNow"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17) }
                MouseArea { id: notNowArea; anchors.fill: parent; onClicked: controller.btnNotNow() }
            }
        }
    }
}
