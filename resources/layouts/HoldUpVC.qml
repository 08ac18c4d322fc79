// Before the app goes: a plea to stay, and a mail button for what went wrong.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#80000000"

    Rectangle {
        id: sheet
        anchors { fill: parent; topMargin: controller ? controller.cnTopOfNavBar + 10 : 30 }
        anchors.leftMargin: Math.max(0, (parent.width - 600) / 2)
        anchors.rightMargin: Math.max(0, (parent.width - 600) / 2)
        radius: 24
        color: "#111111"
        border.color: "#333333"

        Text {
            objectName: "btnCloseTop"
            anchors { left: parent.left; top: parent.top; margins: 20 }
            text: "Close"
            color: "#FFFFFF"
            font: Fonts.named("SFProRounded-Semibold", 18)
            MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: controller.leftBarButtonClicked() }
        }

        Flickable {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; topMargin: 64; leftMargin: 24; rightMargin: 24 }
            contentHeight: column.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: column
                width: parent.width
                spacing: 14
                Text { objectName: "lblHoldUp"; width: parent.width; text: Texts.t("KHoldUp"); color: "#90F655"; font: Fonts.named("DMSans-ExtraBold", 34); wrapMode: Text.WordWrap }
                Text { objectName: "lblYourSupportMatters"; width: parent.width; text: Texts.t("KYourSupportMatters"); color: "#FFFFFF"; font: Fonts.named("DMSans-Bold", 20); wrapMode: Text.WordWrap }
                Text { objectName: "lblEveryUninstall"; width: parent.width; text: Texts.t("KEveryUninstall"); color: "#B3B3B3"; font: Fonts.named("DMSans-Regular", 16); wrapMode: Text.WordWrap; lineHeight: 1.15 }
                Text {
                    objectName: "lblWeListen"
                    width: parent.width
                    text: controller ? controller.weListen : ""
                    textFormat: Text.StyledText
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-Regular", 16)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    lineHeight: 1.15
                }
                Text { objectName: "lblStayBitLonger"; width: parent.width; text: Texts.t("KStayBitLonger"); color: "#B3B3B3"; font: Fonts.named("DMSans-Regular", 16); wrapMode: Text.WordWrap; lineHeight: 1.15 }
                Text { objectName: "lblGiveUsChanceTo"; width: parent.width; text: Texts.t("KGiveUsAChance"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17); wrapMode: Text.WordWrap }
                Text { objectName: "lblThankyou"; width: parent.width; text: Texts.t("KThanksForUnderstand"); color: "#999999"; font: Fonts.named("DMSans-Regular", 15); wrapMode: Text.WordWrap }
            }
        }

        Column {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            spacing: 12
            PillButton {
                objectName: "btnEmailFeedback"
                width: parent.width
                text: Texts.t("KEmailFeedback")
                fontSize: 20
                onClicked: controller.btnEmail()
            }
            PillButton {
                objectName: "btnClose"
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
