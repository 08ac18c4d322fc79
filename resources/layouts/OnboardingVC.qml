// First-run screen: a fan of sample faces, a title, a line of text and the
// button that starts the app.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    Item {
        id: collage
        anchors { top: parent.top; topMargin: controller ? controller.cnTopOfNavBar + 24 : 44; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 48, 420)
        height: Math.min(width * 1.05, parent.height * 0.5)
        Repeater {
            model: [ { face: "Face2", x: 0.02, y: 0.10, r: -9 }, { face: "Face3", x: 0.52, y: 0.06, r: 8 },
                     { face: "Face1", x: 0.25, y: 0.30, r: 0 } ]
            delegate: Rectangle {
                width: collage.width * 0.48
                height: width * 1.25
                x: collage.width * modelData.x
                y: collage.height * modelData.y
                rotation: modelData.r
                radius: 20
                color: "#1C1C1E"
                border.color: index === 2 ? "#90F655" : "#333333"
                border.width: index === 2 ? 3 : 1
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: parent.border.width
                    source: "image://gurnbox/asset/" + modelData.face
                    fillMode: Image.PreserveAspectCrop
                    sourceSize: Qt.size(width * 2, height * 2)
                }
            }
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: next.top; margins: 24; bottomMargin: 32 }
        spacing: 12
        Text {
            objectName: "lblTitle"
            width: parent.width
            text: Texts.t("KOnboardingTitle")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 20)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "lblDesc"
            width: parent.width
            text: Texts.t("KOnboardingDescription")
            color: "#B3B3B3"
            font: Fonts.named("DMSans-Regular", 15)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.2
        }
    }

    PillButton {
        id: next
        objectName: "btnNext"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24; bottomMargin: controller ? controller.cnBottomOfNext : 40 }
        anchors.leftMargin: Math.max(24, (parent.width - 420) / 2)
        anchors.rightMargin: Math.max(24, (parent.width - 420) / 2)
        text: Texts.t("KGetStarted")
        onClicked: controller.btnNext()
    }
}
