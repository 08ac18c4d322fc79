// The floating two-tab bar drawn from its CustomTabBarView: corner radius
// 30, a 1-point border, the green pill behind the selected tab.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: bar
    property var tabBar: null
    radius: 30
    color: "transparent"
    border.color: tabBar ? tabBar.borderColor : "#333333"
    border.width: 1
    clip: true

    onWidthChanged: if (tabBar) tabBar.layout(width, height)
    onHeightChanged: if (tabBar) tabBar.layout(width, height)
    Component.onCompleted: if (tabBar) tabBar.layout(width, height)

    Rectangle {
        id: pill
        objectName: "pill"
        color: tabBar ? tabBar.selectedColor : "#90F655"
        x: tabBar ? tabBar.pillFrame.x : 8
        y: tabBar ? tabBar.pillFrame.y : 8
        width: tabBar ? tabBar.pillFrame.width : 155
        height: tabBar ? tabBar.pillFrame.height : 44
        radius: tabBar ? tabBar.pillCornerRadius : 22
        Behavior on x { NumberAnimation { duration: tabBar ? tabBar.animationDuration * 1000 : 0 } }
        Behavior on width { NumberAnimation { duration: tabBar ? tabBar.animationDuration * 1000 : 0 } }
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: 2
            delegate: MouseArea {
                objectName: index === 0 ? "exploreButton" : "libraryButton"
                width: bar.width / 2
                height: bar.height
                onClicked: if (tabBar) index === 0 ? tabBar.didTapExplore() : tabBar.didTapLibrary()
                Image {
                    id: icon
                    x: 22
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(40, 40)
                    source: tabBar ? "icons/" + (index === 0 ? tabBar.exploreIcon : tabBar.libraryIcon) + ".svg" : ""
                }
                Text {
                    anchors { left: icon.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    text: index === 0 ? Texts.t("KExploreStyle") : Texts.t("KMyLibrary")
                    color: tabBar ? (index === 0 ? tabBar.exploreTextColor : tabBar.libraryTextColor) : "#FFFFFF"
                    font: Fonts.named(tabBar ? (index === 0 ? tabBar.exploreFontName : tabBar.libraryFontName) : "DMSans-Medium", 15)
                }
            }
        }
    }
}
