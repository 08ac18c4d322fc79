// General settings: support mails, the privacy and terms pages, the app's
// system settings, the sound switch, the version and the footer.
import QtQuick
import QtQuick.Controls.Basic
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    SettingsHeader {
        id: header
        screen: controller
        title: Texts.t("KGeneralSettings")
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: controller ? controller.cnTopOfNavBar : 20 }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 16 }
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; leftMargin: controller ? controller.cnLeadingOfGeneral : 20; rightMargin: 20 }
            spacing: 12
            Text { text: Texts.t("KSupport"); color: "#999999"; font: Fonts.named("DMSans-SemiBold", 14); leftPadding: 4 }
            SettingsGroup {
                SettingsRow { objectName: "lblReportBug"; width: parent.width; tag: 3; text: Texts.t("KReportBug"); onClicked: controller.btnGeneralOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow { objectName: "lblContactUs"; width: parent.width; tag: 4; text: Texts.t("KContactUs"); onClicked: controller.btnGeneralOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow { objectName: "lblPrivacyPolicy"; width: parent.width; tag: 5; text: Texts.t("KPrivacyPolicy"); onClicked: controller.btnGeneralOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow { objectName: "lblTermOfUse"; width: parent.width; tag: 6; text: Texts.t("KTermsOfUse"); onClicked: controller.btnGeneralOptionsClicked(tag) }
            }
            Item { width: 1; height: 4 }
            Text { objectName: "lblOther"; text: Texts.t("KOther"); color: "#999999"; font: Fonts.named("DMSans-SemiBold", 14); leftPadding: 4 }
            SettingsGroup {
                SettingsRow { objectName: "lblNotification"; width: parent.width; tag: 7; text: Texts.t("KNotifications"); onClicked: controller.btnGeneralOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow {
                    objectName: "lblSound"
                    width: parent.width
                    chevron: false
                    text: Texts.t("KSound")
                    Switch {
                        id: mySwitch
                        objectName: "mySwitch"
                        padding: 0
                        onToggled: controller.btnSwitchValueChange(checked)
                        indicator: Rectangle {
                            implicitWidth: 51; implicitHeight: 31; radius: 15.5
                            color: mySwitch.checked ? "#90F655" : "#39393D"
                            Rectangle {
                                x: mySwitch.checked ? parent.width - width - 2 : 2
                                anchors.verticalCenter: parent.verticalCenter
                                width: 27; height: 27; radius: 13.5; color: "#FFFFFF"
                                Behavior on x { NumberAnimation { duration: 150 } }
                            }
                        }
                    }
                    Binding { target: mySwitch; property: "checked"; value: controller ? controller.soundOn : false }
                }
            }
            Item { width: 1; height: 8 }
            Text {
                objectName: "lblAppVersionValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: controller ? controller.versionText : ""
                color: "#999999"
                font: Fonts.named("DMSans-Medium", 14)
            }
            Text {
                objectName: "lblMadeWithLove"
                anchors.horizontalCenter: parent.horizontalCenter
                text: controller ? controller.madeWithLove : ""
                textFormat: Text.StyledText
                color: "#FFFFFF"
                font: Fonts.named("DMSans-Medium", 15)
            }
        }
    }
}
