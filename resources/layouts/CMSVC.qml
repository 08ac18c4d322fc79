// The terms of use or the privacy policy: the page in a scrolling view, a
// spinner while it loads.
import QtQuick
import QtQuick.Controls.Basic
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    Flickable {
        id: page
        objectName: "webViewCMSContent"
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Text {
            id: body
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            text: controller ? controller.pageHtml : ""
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: "#E5E5EA"
            linkColor: "#90F655"
            font: Fonts.named("DMSans-Regular", 16)
            onLinkActivated: (link) => Qt.openUrlExternally(link)
        }
        ScrollIndicator.vertical: ScrollIndicator { }
    }

    BusyIndicator {
        objectName: "activityLoader"
        anchors.centerIn: parent
        running: controller ? controller.loading : false
        visible: running
    }
}
