// Explore: the header, the featured carousel with its page indicator, then
// one strip of styles per category.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: controller ? controller.cnTopOfNavBar : 20 }
        height: 52
        Text {
            objectName: "lblTitle"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: Texts.t("KExploreTitle")
            color: "#FFFFFF"
            font: Fonts.named("DMSans-ExtraBold", 22)
        }
        IconButton {
            objectName: "btnBooth"
            anchors { right: btnSetting.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            icon: "icons/booth.svg"
            onClicked: controller.btnBooth()
        }
        IconButton {
            id: btnSetting
            objectName: "btnSetting"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            icon: "icons/settings.svg"
            onClicked: controller.btnSetting()
        }
    }

    ListView {
        id: table
        objectName: "tblCategories"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        bottomMargin: 100
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        model: controller ? controller.rows : []
        header: Item {
            width: table.width
            height: 360
            ListView {
                id: carousel
                objectName: "featuredCarousel"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4 }
                height: 320
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                // Centred where one card fills the screen; on a wider one
                // (a pad) the cards start at the left margin instead of
                // leaving the first third empty.
                preferredHighlightBegin: width >= 2 * 332 ? 16 : (width - 332) / 2
                preferredHighlightEnd: preferredHighlightBegin + 332
                flickDeceleration: 6000
                boundsBehavior: Flickable.StopAtBounds
                model: controller ? controller.featured : []
                // Content x of item i is 332 i, so the offset of the card in the highlight is contentX plus its start.
                onContentXChanged: if (controller) controller.carouselScrolled(contentX + preferredHighlightBegin, width)
                delegate: Item {
                    width: 332
                    height: 320
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 6
                        radius: 24
                        color: "#1C1C1E"
                        border.color: "#333333"
                        clip: true
                        Image {
                            anchors.fill: parent
                            anchors.margins: 1
                            source: modelData.image
                            fillMode: Image.PreserveAspectCrop
                            sourceSize: Qt.size(640, 640)
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
                            height: 120
                            gradient: Gradient {
                                GradientStop { position: 0; color: "#00000000" }
                                GradientStop { position: 1; color: "#E6000000" }
                            }
                        }
                        Text {
                            anchors { left: parent.left; right: tryNow.left; bottom: parent.bottom; margins: 16 }
                            text: modelData.name
                            color: "#FFFFFF"
                            font: Fonts.named("DMSans-ExtraBold", 22)
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: controller.openFeatured(index)
                        }
                        PillButton {
                            id: tryNow
                            objectName: "btnTryNow"
                            anchors { right: parent.right; bottom: parent.bottom; margins: 14 }
                            height: 40
                            width: tryText.implicitWidth + 32
                            fontName: "DMSans-ExtraBold"
                            fontSize: 17
                            text: Texts.t("KTryNow")
                            onClicked: controller.openFeatured(index)
                            Text { id: tryText; visible: false; text: parent.text; font: Fonts.named("DMSans-ExtraBold", 17) }
                        }
                    }
                }
            }
            PageIndicatorView {
                anchors { horizontalCenter: parent.horizontalCenter; top: carousel.bottom; topMargin: 14 }
                model: controller ? controller.pageIndicator : null
            }
        }
        delegate: Item {
            id: row
            property int rowIndex: index
            width: table.width
            height: 255
            Text {
                id: rowTitle
                anchors { left: parent.left; leftMargin: 16; top: parent.top; topMargin: 12 }
                text: modelData.categoryName
                color: "#FFFFFF"
                font: Fonts.named("DMSans-SemiBold", 20)
            }
            ListView {
                id: strip
                anchors { left: parent.left; right: parent.right; top: rowTitle.bottom; topMargin: 12; bottom: parent.bottom; bottomMargin: 8 }
                orientation: ListView.Horizontal
                leftMargin: 16
                rightMargin: 16
                spacing: 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Cells are made as they come into view, never in the
                // background: a screen dropped meanwhile (a root swap) would
                // tear down cells half made.
                cacheBuffer: 0
                model: modelData.items
                delegate: Item {
                    // Three cells and a bit on a phone; never wider than the
                    // style pictures' own shape, which would crop the face.
                    width: Math.min((strip.width - 10) / 3.04, strip.height * 300 / 380 + 8)
                    height: strip.height
                    FaceStyleCollCell {
                        anchors.fill: parent
                        anchors.rightMargin: 8
                        name: modelData.name
                        image: modelData.image
                        onTapped: controller.openRowItem(row.rowIndex, index)
                    }
                }
            }
        }
    }
}
