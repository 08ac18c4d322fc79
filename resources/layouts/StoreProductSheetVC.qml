// The sibling app's product sheet: its icon, name, description and the way
// to its store page.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: sheet
    property var controller: null
    Rectangle { anchors.fill: parent; color: "#99000000" }
    MouseArea { anchors.fill: parent; onClicked: controller.btnClose() }

    Rectangle {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.leftMargin: Math.max(0, (parent.width - 560) / 2)
        anchors.rightMargin: Math.max(0, (parent.width - 560) / 2)
        height: column.implicitHeight + 64
        radius: 24
        color: "#1C1C1E"
        border.color: "#333333"
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16
            Row {
                spacing: 16
                width: parent.width
                Rectangle {
                    width: 76; height: 76; radius: 18
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#FF5E3A" }
                        GradientStop { position: 1; color: "#B620E0" }
                    }
                    Text { anchors.centerIn: parent; text: "J"; color: "#FFFFFF"; font: Fonts.named("DMSans-ExtraBold", 40) }
                }
                Column {
                    width: parent.width - 92
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text { objectName: "lblTitle"; width: parent.width; text: controller ? controller.productTitle : ""; color: "#FFFFFF"; font: Fonts.named("DMSans-Bold", 22); wrapMode: Text.WordWrap }
                    Text { text: "Jestreel"; color: "#999999"; font: Fonts.named("DMSans-Medium", 14) }
                }
            }
            Text {
                objectName: "lblDesc"
                width: parent.width
                text: controller ? controller.productDescription : ""
                color: "#D1D1D6"
                font: Fonts.named("DMSans-Regular", 16)
                wrapMode: Text.WordWrap
                lineHeight: 1.15
            }
            PillButton {
                objectName: "btnOpenStorePage"
                width: parent.width
                text: Texts.t("KOpenStorePage")
                fontSize: 20
                onClicked: controller.btnOpenStorePage()
            }
            PillButton {
                objectName: "btnCloseSheet"
                width: parent.width
                color: "#2C2C2E"
                textColor: "#FFFFFF"
                text: Texts.t("KClose")
                fontSize: 20
                onClicked: controller.btnClose()
            }
        }
    }
}
