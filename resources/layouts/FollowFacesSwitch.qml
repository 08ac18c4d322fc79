// "Follow faces": a pill with its label and a small switch, for the top bars
// of the booth, its grid and the result carousel. The whole pill toggles.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: pill
    property bool checked: true
    signal toggled()
    width: row.implicitWidth + 20
    height: 34
    radius: 17
    color: area.pressed ? "#33FFFFFF" : "#1AFFFFFF"
    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checked: checked
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.t("KFollowFaces")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 13)
        }
        Rectangle {
            objectName: "followFacesIndicator"
            anchors.verticalCenter: parent.verticalCenter
            width: 30; height: 18; radius: 9
            color: pill.checked ? "#90F655" : "#39393D"
            Rectangle {
                x: pill.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 14; height: 14; radius: 7; color: "#FFFFFF"
                Behavior on x { NumberAnimation { duration: 150 } }
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: pill.toggled()
    }
}
