// Settings: general settings, rating, sharing the app, the disclaimer and
// the app's page of the system settings.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    SettingsHeader {
        id: header
        screen: controller
        title: Texts.t("KSettings")
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: controller ? controller.cnTopOfNavBar : 20 }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 16 }
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; margins: 16 }
            spacing: 16
            SettingsGroup {
                SettingsRow { objectName: "lblGeneral"; width: parent.width; tag: 1; text: Texts.t("KGeneralSettings"); onClicked: controller.btnProfileOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow { objectName: "lblRateAppFiveStar"; width: parent.width; tag: 2; text: Texts.t("KRateAppFiveStar"); onClicked: controller.btnProfileOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow { objectName: "lblShareApp"; width: parent.width; tag: 7; text: Texts.t("KShareApp"); onClicked: controller.btnProfileOptionsClicked(tag) }
            }
            SettingsGroup {
                SettingsRow { objectName: "lblHowToUse"; width: parent.width; tag: 11; text: Texts.t("KDisclaimer"); onClicked: controller.btnProfileOptionsClicked(tag) }
                Rectangle { width: parent.width; height: 1; color: "#333333" }
                SettingsRow { objectName: "lblPermissions"; width: parent.width; tag: 111; text: Texts.t("KAppPermissions"); onClicked: controller.btnProfileOptionsClicked(tag) }
            }
        }
    }
}
