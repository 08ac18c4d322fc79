// General settings: support mails, the privacy and terms pages, the
// image-edit key, the app's system settings, the sound switch, the version
// and the footer.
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
            Text { text: Texts.t("KAiStyles"); color: "#999999"; font: Fonts.named("DMSans-SemiBold", 14); leftPadding: 4 }
            SettingsGroup {
                SettingsRow {
                    objectName: "lblImageEditKey"
                    width: parent.width
                    chevron: false
                    text: Texts.t("KImageEditKey")
                    Text {
                        objectName: "imageEditKeyMasked"
                        text: controller && controller.hasImageEditKey ? controller.imageEditKeyMasked : Texts.t("KKeyNotSet")
                        color: controller && controller.hasImageEditKey ? "#FFFFFF" : "#999999"
                        font: Fonts.named("DMSans-Medium", 16)
                    }
                }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                Item {
                    width: parent.width
                    height: 64
                    TextField {
                        id: keyField
                        objectName: "imageEditKeyField"
                        anchors { left: parent.left; leftMargin: 12; right: keyButtons.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        height: 44
                        echoMode: TextInput.Password
                        placeholderText: Texts.t("KPasteKey")
                        placeholderTextColor: "#777777"
                        color: "#FFFFFF"
                        font: Fonts.named("DMSans-Regular", 15)
                        leftPadding: 12
                        rightPadding: 12
                        background: Rectangle { radius: 12; color: "#2C2C2E" }
                        onAccepted: if (controller.saveImageEditKey(text)) text = ""
                    }
                    Row {
                        id: keyButtons
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        spacing: 8
                        PillButton {
                            objectName: "btnSaveImageEditKey"
                            width: 72; height: 44
                            fontSize: 16
                            text: Texts.t("KSaveKey")
                            onClicked: if (controller.saveImageEditKey(keyField.text)) keyField.text = ""
                        }
                        PillButton {
                            objectName: "btnRemoveImageEditKey"
                            visible: controller ? controller.hasImageEditKey : false
                            width: 88; height: 44
                            fontSize: 16
                            color: "#3A3A3C"
                            textColor: "#FF453A"
                            text: Texts.t("KRemoveKey")
                            onClicked: controller.removeImageEditKey()
                        }
                    }
                }
            }
            Text {
                objectName: "imageEditKeyNote"
                width: parent.width
                leftPadding: 4
                rightPadding: 4
                wrapMode: Text.WordWrap
                text: controller && controller.imageEditKeyProblem !== "" ? controller.imageEditKeyProblem
                      : controller && controller.imageEditKeyFromEnvironment ? Texts.t("KKeyFromEnvironment")
                      : Texts.t("KKeyKeptPrivately")
                color: controller && controller.imageEditKeyProblem !== "" ? "#FF453A" : "#999999"
                font: Fonts.named("DMSans-Regular", 13)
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
