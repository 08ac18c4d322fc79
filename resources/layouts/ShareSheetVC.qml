// The share sheet: the picture and text with the desktop's ways to pass
// them on.
import QtQuick
import QtQuick.Controls.Basic
import Gurnbox.Widgets 1.0

Item {
    id: sheet
    property var controller: null
    Rectangle { anchors.fill: parent; color: "#80000000" }
    MouseArea { anchors.fill: parent; onClicked: controller.btnClose() }

    Rectangle {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.leftMargin: Math.max(0, (parent.width - 520) / 2)
        anchors.rightMargin: Math.max(0, (parent.width - 520) / 2)
        height: column.implicitHeight + 56
        radius: 24
        color: "#1C1C1E"
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 14
            Row {
                width: parent.width
                spacing: 14
                Rectangle {
                    id: thumbnail
                    visible: controller && controller.hasImage
                    width: visible ? 72 : 0; height: 72; radius: 12; color: "#000000"; clip: true
                    Image { anchors.fill: parent; source: controller ? controller.imageUrl : ""; fillMode: Image.PreserveAspectCrop; sourceSize: Qt.size(144, 144) }
                }
                Text {
                    width: parent.width - (thumbnail.visible ? 86 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: controller ? controller.shareText : ""
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-Regular", 14)
                    objectName: "shareText"
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#333333" }
            Repeater {
                model: controller && controller.hasImage
                       ? [ { key: "KCopyToClipboard", action: "copy" }, { key: "KOpenWithViewer", action: "open" } ]
                       : [ { key: "KCopyToClipboard", action: "copy" } ]
                delegate: Rectangle {
                    objectName: "share_" + modelData.action
                    width: column.width; height: 48; radius: 14
                    color: area.pressed ? "#3A3A3C" : "#2C2C2E"
                    Text { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } text: Texts.t(modelData.key); color: "#FFFFFF"; font: Fonts.named("DMSans-Medium", 16) }
                    MouseArea { id: area; anchors.fill: parent; onClicked: modelData.action === "copy" ? controller.copyToClipboard() : controller.openWithDefaultViewer() }
                }
            }
            Row {
                visible: controller && controller.hasImage
                width: parent.width
                spacing: 8
                TextField {
                    id: path
                    objectName: "saveAsPath"
                    width: parent.width - saveAs.width - 8
                    height: 48
                    text: controller ? controller.suggestedPath : ""
                    font: Fonts.named("DMSans-Regular", 14)
                    background: Rectangle { radius: 14; color: "#2C2C2E" }
                    leftPadding: 12
                    rightPadding: 12
                    // In full while edited; otherwise cut in the middle with
                    // an ellipsis, so both the folder and the file name show.
                    color: activeFocus ? "#FFFFFF" : "transparent"
                    Text {
                        objectName: "saveAsPathShown"
                        visible: !path.activeFocus
                        anchors { fill: parent; leftMargin: path.leftPadding; rightMargin: path.rightPadding }
                        verticalAlignment: Text.AlignVCenter
                        text: path.text
                        color: "#FFFFFF"
                        font: path.font
                        elide: Text.ElideMiddle
                    }
                }
                Rectangle {
                    id: saveAs
                    objectName: "share_saveAs"
                    width: 110; height: 48; radius: 14
                    color: saveArea.pressed ? "#7ED445" : "#90F655"
                    Text { anchors.centerIn: parent; text: Texts.t("KSaveAs"); color: "#000000"; font: Fonts.named("DMSans-Bold", 16) }
                    MouseArea { id: saveArea; anchors.fill: parent; onClicked: controller.saveAs(path.text) }
                }
            }
            Text {
                objectName: "shareStatus"
                width: parent.width
                visible: text !== ""
                text: controller ? controller.status : ""
                color: controller && controller.statusIsError ? "#FF453A" : "#90F655"
                font: Fonts.named("DMSans-Regular", 14)
                wrapMode: Text.WordWrap
            }
            Rectangle {
                objectName: "share_close"
                width: parent.width; height: 48; radius: 14
                color: "#2C2C2E"
                Text { anchors.centerIn: parent; text: Texts.t("KClose"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 16) }
                MouseArea { anchors.fill: parent; onClicked: controller.btnClose() }
            }
        }
    }
}
