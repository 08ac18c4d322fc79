// The sibling app's promotion on the booth grid's second page: its icon,
// title and description; the icon and the arrow both lead to its store page.
import QtQuick
import Gurnbox.Widgets 1.0

Item {
    id: view
    signal redirect()
    Rectangle {
        id: viewJestreel
        objectName: "viewJestreel"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 0; rightMargin: 30 }
        height: content.implicitHeight + 48
        radius: 20
        color: "#1C1C1E"
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 14
            Rectangle {
                objectName: "btnIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96; height: 96; radius: 22
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FF5E7E" }
                    GradientStop { position: 1; color: "#7B4DFF" }
                }
                Text { anchors.centerIn: parent; text: "J"; color: "#FFFFFF"; font: Fonts.named("DMSans-ExtraBold", 56) }
                MouseArea { anchors.fill: parent; onClicked: view.redirect() }
            }
            Text {
                objectName: "lblTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Texts.t("KJestreelTitle")
                color: "#FFFFFF"
                font: Fonts.named("DMSans-Bold", 22)
            }
            Text {
                objectName: "lblDesc"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Texts.t("KJestreelDesc")
                color: "#B3B3B3"
                font: Fonts.named("DMSans-Regular", 15)
            }
            Rectangle {
                objectName: "btnDownArrow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52; height: 52; radius: 26
                color: "#90F655"
                Image { anchors.centerIn: parent; source: "icons/arrow_right.svg"; width: 24; height: 24; sourceSize: Qt.size(48, 48); rotation: 90 }
                MouseArea { anchors.fill: parent; onClicked: view.redirect() }
            }
        }
    }
}
