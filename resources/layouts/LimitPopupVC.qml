// The quota pop-up: a blurred, dimmed backdrop and a panel saying why.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: popup
    property var controller: null

    CustomBlurEffectView {
        id: backdrop
        anchors.fill: parent
        source: popup.parent ? popup.parent.backdrop : null
        blurRadius: 12
        colorTint: "#000000"
        colorTintAlpha: 0.7
    }
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        height: column.implicitHeight + 48
        radius: 24
        color: "#1C1C1E"
        border.color: "#333333"
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            Text {
                objectName: "lblTitle"
                width: parent.width
                text: controller && controller.titleText !== "" ? controller.titleText : Texts.t("KLimitTitle")
                color: "#FFFFFF"
                font: Fonts.named("DMSans-SemiBold", 17)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "lblDescription"
                width: parent.width
                text: controller && controller.descriptionText !== "" ? controller.descriptionText : Texts.t("KLimitText")
                color: "#B3B3B3"
                font: Fonts.named("DMSans-Regular", 15)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.2
            }
            Item { width: 1; height: 6 }
            PillButton {
                objectName: "btnOk"
                width: parent.width
                text: Texts.t("COkay")
                onClicked: controller.btnOk()
            }
        }
    }
}
