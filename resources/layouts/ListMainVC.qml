// The main screen: explore and library children sliding sideways, the
// floating tab bar on a blurred backdrop, and the consent overlay.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    Item {
        id: container
        objectName: "container"
        anchors.fill: parent
        clip: true

        ScreenLoader {
            id: exploreView
            objectName: "exploreView"
            width: container.width
            height: container.height
            controller: screen.controller ? screen.controller.vc1 : null
            visible: screen.controller && (screen.controller.currentVC === controller || slide.running && (slide.from === controller || slide.to === controller))
        }
        ScreenLoader {
            id: libraryView
            objectName: "libraryView"
            width: container.width
            height: container.height
            controller: screen.controller ? screen.controller.vc2 : null
            visible: screen.controller && controller && (screen.controller.currentVC === controller || slide.running && (slide.from === controller || slide.to === controller))
        }
    }

    function viewFor(child) {
        return child === exploreView.controller ? exploreView : libraryView
    }

    ParallelAnimation {
        id: slide
        property var from: null
        property var to: null
        property real w: 0
        NumberAnimation { id: outgoing; property: "x"; duration: controller ? controller.slideSeconds * 1000 : 300; easing.type: Easing.InOutQuad }
        NumberAnimation { id: incoming; property: "x"; duration: controller ? controller.slideSeconds * 1000 : 300; easing.type: Easing.InOutQuad }
    }

    Connections {
        target: controller
        function onSlideStarted(from, to, reverse) {
            var w = reverse ? -container.width : container.width
            var oldView = screen.viewFor(from)
            var newView = screen.viewFor(to)
            slide.from = from
            slide.to = to
            newView.x = -w
            outgoing.target = oldView; outgoing.from = 0; outgoing.to = w
            incoming.target = newView; incoming.from = -w; incoming.to = 0
            slide.restart()
        }
    }

    CustomBlurEffectView {
        id: tabBackdrop
        source: container
        width: 312
        height: 60
        radius: 30
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: controller ? controller.tabBarBottom : 20 }
        blurRadius: 10
        colorTint: "#000000"
        colorTintAlpha: 0.7
    }
    TabBarView {
        objectName: "tabBar"
        anchors.fill: tabBackdrop
        tabBar: controller ? controller.tabBar : null
    }

    Item {
        id: consent
        objectName: "consentOverlay"
        anchors.fill: parent
        visible: controller && controller.consentVisible
        CustomBlurEffectView {
            anchors.fill: parent
            source: container
            blurRadius: 12
            colorTint: "#000000"
            colorTintAlpha: 0.7
        }
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 420)
            height: consentColumn.implicitHeight + 48
            radius: 24
            color: "#1C1C1E"
            border.color: "#333333"
            Column {
                id: consentColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                spacing: 14
                Text {
                    width: parent.width
                    text: Texts.t("KCloudConsentTitle")
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-SemiBold", 17)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    text: Texts.t("KCloudConsentText")
                    color: "#B3B3B3"
                    font: Fonts.named("DMSans-Regular", 15)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 1.2
                }
                Item { width: 1; height: 4 }
                PillButton {
                    objectName: "btnAgree"
                    width: parent.width
                    text: Texts.t("KAgree")
                    onClicked: controller.btnAgree()
                }
            }
        }
    }
}
