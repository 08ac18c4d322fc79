// The result carousel: the picture large, the original on tap or hold, the
// strip of the category's styles centring one under a fixed marker, apply
// and save, and the leave confirmation.
import QtQuick
import QtQuick.Controls.Basic
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: controller ? controller.cnTopOfNavBar : 20 }
        height: followFaces.visible ? 52 + followFaces.height + 6 : 52
        IconButton {
            objectName: "btnBack"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.top; verticalCenterOffset: 26 }
            icon: "icons/back.svg"
            onClicked: controller.btnBack()
        }
        Text {
            objectName: "lblTitle"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 26 }
            width: Math.min(implicitWidth, parent.width - 200)
            elide: Text.ElideRight
            text: controller ? controller.titleText : ""
            color: "#FFFFFF"
            font: Fonts.named("DMSans-SemiBold", 17)
        }
        Rectangle {
            objectName: "btnSave"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.top; verticalCenterOffset: 26 }
            height: 40
            width: saveRow.implicitWidth + 28
            radius: 20
            color: saveArea.pressed ? "#B390F655" : "#90F655"
            Row {
                id: saveRow
                anchors.centerIn: parent
                spacing: 6
                Image { source: "icons/download.svg"; sourceSize: Qt.size(40, 40); width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter }
                Text { text: Texts.t("KSave"); color: "#000000"; font: Fonts.named("DMSans-SemiBold", 17); anchors.verticalCenter: parent.verticalCenter }
            }
            MouseArea { id: saveArea; anchors.fill: parent; onClicked: controller.btnSave() }
        }
        // Under the title: the bar's buttons keep their row.
        FollowFacesSwitch {
            id: followFaces
            objectName: "btnFollowFaces"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: controller ? controller.followFacesShown : false
            checked: controller ? controller.followFaces : true
            onToggled: controller.btnToggleFollowFaces()
        }
    }

    Item {
        id: pictureArea
        anchors {
            left: parent.left; right: parent.right; bottom: filterName.top
            top: parent.top
            topMargin: (controller ? controller.cnTopOfMainImage : 20) + header.height + 8
            leftMargin: 16; rightMargin: 16; bottomMargin: 12
        }
        Rectangle {
            id: mainImageView
            objectName: "mainImageView"
            property real fit: picture.implicitWidth > 0 ? Math.min(parent.width / picture.implicitWidth, parent.height / picture.implicitHeight) : 0
            anchors.centerIn: parent
            width: picture.implicitWidth > 0 ? picture.implicitWidth * fit : parent.width
            height: picture.implicitWidth > 0 ? picture.implicitHeight * fit : parent.height
            radius: 20
            color: "#1C1C1E"
            border.color: "#FFFFFF"
            border.width: 1
            clip: true
            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                anchors.margins: 1
                source: controller ? controller.imageUrl : ""
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(1400, 1400)
                smooth: true
            }
            Item {
                objectName: "busyVeil"
                anchors.fill: parent
                visible: controller && controller.busy
                Rectangle { anchors.fill: parent; color: "#99000000" }
                Column {
                    anchors.centerIn: parent
                    spacing: 12
                    BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
                    Text { text: Texts.t("KApplyingStyle"); color: "#FFFFFF"; font: Fonts.named("DMSans-SemiBold", 17) }
                }
            }
            Rectangle {
                id: viewOrignal
                objectName: "viewOrignal"
                anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
                height: 40
                width: originalLabel.implicitWidth + 32
                radius: 20
                color: controller && controller.showingOriginal ? "#E6FFFFFF" : "#99000000"
                border.color: "#66FFFFFF"
                Text {
                    id: originalLabel
                    anchors.centerIn: parent
                    text: Texts.t("KViewOriginal")
                    color: controller && controller.showingOriginal ? "#000000" : "#FFFFFF"
                    font: Fonts.named("DMSans-SemiBold", 17)
                }
                MouseArea {
                    anchors.fill: parent
                    property bool held: false
                    onClicked: controller.viewOriginalTapped()
                    onPressAndHold: { held = true; controller.viewOriginalPressed(true) }
                    onReleased: if (held) { held = false; controller.viewOriginalPressed(false) }
                    onCanceled: if (held) { held = false; controller.viewOriginalPressed(false) }
                }
            }
        }
    }

    Text {
        id: filterName
        objectName: "lblFilterName"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: carousel.top; bottomMargin: 10 }
        text: controller ? controller.filterName : ""
        color: "#FFFFFF"
        font: Fonts.named("DMSans-SemiBold", 15)
    }

    ListView {
        id: carousel
        objectName: "collFilters"
        property real itemWidth: controller ? controller.itemWidth : 72
        anchors { left: parent.left; right: parent.right; bottom: hint.top; bottomMargin: 8 }
        height: 100
        orientation: ListView.Horizontal
        spacing: controller ? controller.itemSpacing : 16
        leftMargin: width / 2 - itemWidth / 2
        rightMargin: width / 2 - itemWidth / 2
        flickDeceleration: 4000
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: controller ? controller.cells : []
        Component.onCompleted: contentX = -leftMargin
        onContentXChanged: if (controller) controller.carouselMoved(contentX, width)
        onMovementEnded: if (controller) controller.centreNearestCell()
        delegate: Item {
            id: cell
            objectName: "filterCell"
            property bool centred: controller && controller.centredIndex === index
            width: carousel.itemWidth
            height: carousel.height
            Rectangle {
                id: frame
                width: carousel.itemWidth
                height: carousel.itemWidth
                radius: cell.centred ? 20 : 36
                color: "#1C1C1E"
                border.width: cell.centred ? 0 : 1
                border.color: "#808080"
                clip: true
                Behavior on radius { NumberAnimation { duration: 150 } }
                Image {
                    anchors.fill: parent
                    anchors.margins: cell.centred ? 0 : 1
                    source: modelData.image
                    fillMode: Image.PreserveAspectCrop
                    sourceSize: Qt.size(144, 144)
                }
            }
            Text {
                anchors { top: frame.bottom; topMargin: 6; horizontalCenter: frame.horizontalCenter }
                width: carousel.itemWidth + carousel.spacing - 4
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: modelData.name
                color: cell.centred ? "#FFFFFF" : "#666666"
                font: Fonts.named(cell.centred ? "DMSans-SemiBold" : "DMSans-Regular", 15)
            }
            MouseArea { anchors.fill: frame; onClicked: controller.tapCell(index) }
        }
        NumberAnimation {
            id: scrollAnimation
            target: carousel
            property: "contentX"
            duration: 200
            easing.type: Easing.OutCubic
        }
        Connections {
            target: controller
            function onScrollToIndex(index) {
                scrollAnimation.stop()
                scrollAnimation.to = controller.centringOffset(index)
                scrollAnimation.start()
            }
        }
    }

    Rectangle {
        id: centerIndicatorView
        objectName: "centerIndicatorView"
        enabled: false
        anchors { horizontalCenter: carousel.horizontalCenter; top: carousel.top; topMargin: -5 }
        width: carousel.itemWidth + 10
        height: carousel.itemWidth + 10
        radius: 24
        color: "transparent"
        border.color: "#90F655"
        border.width: 2
    }

    Text {
        id: hint
        anchors { horizontalCenter: parent.horizontalCenter; bottom: btnApplyFilter.top; bottomMargin: 12 }
        text: Texts.t("KHoldToCompare")
        color: "#8E8E93"
        font: Fonts.named("DMSans-Regular", 17)
    }

    PillButton {
        id: btnApplyFilter
        objectName: "btnApplyFilter"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: controller && controller.cnTopOfNavBar > 20 ? 40 : 20 }
        width: Math.min(parent.width - 32, 360)
        height: 54
        fontName: "DMSans-SemiBold"
        fontSize: 17
        text: Texts.t("KApply")
        opacity: controller && controller.busy ? 0.5 : 1
        onClicked: controller.btnApplyFilter()
    }

    Item {
        objectName: "backAlert"
        anchors.fill: parent
        visible: controller && controller.backAlertVisible
        Rectangle { anchors.fill: parent; color: "#66000000" }
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 280
            height: message.implicitHeight + 36 + 1 + 44
            radius: 16
            color: "#2C2C2E"
            Text {
                id: message
                objectName: "alertMessage"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
                text: controller ? controller.backAlertText : ""
                color: "#FFFFFF"
                font: Fonts.named("DMSans-Regular", 15)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Rectangle { anchors { left: parent.left; right: parent.right; bottom: buttons.top } height: 1; color: "#48484A" }
            Row {
                id: buttons
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 44
                MouseArea {
                    objectName: "backAlertOk"
                    width: parent.width / 2
                    height: parent.height
                    onClicked: controller.backAlertOk()
                    Text { anchors.centerIn: parent; text: "OK"; color: "#90F655"; font: Fonts.named("DMSans-SemiBold", 17) }
                }
                MouseArea {
                    objectName: "backAlertCancel"
                    width: parent.width / 2
                    height: parent.height
                    onClicked: controller.backAlertCancel()
                    Rectangle { anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 1; color: "#48484A" }
                    Text { anchors.centerIn: parent; text: "Cancel"; color: "#90F655"; font: Fonts.named("DMSans-Regular", 17) }
                }
            }
        }
    }
}
