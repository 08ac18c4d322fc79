// The booth: the live camera through a distortion filling the screen, a top
// bar (the way out, settings, countdown, "Follow faces", torch, flip, full screen), the round strip of
// distortions or colour effects, the shutter, and the preview grid panel.
// Keys: Space/Return shutter, Escape discard or close the grid, Left/Right
// the strip, G the grid.
import QtQuick
import Gurnbox.Widgets 1.0

Rectangle {
    id: screen
    property var controller: null
    color: "#000000"
    focus: true
    Component.onCompleted: forceActiveFocus()
    // A landscape window shows the whole camera picture, as large as fits,
    // where a phone's fills its screen.
    readonly property bool landscape: width > height

    Keys.onPressed: (event) => {
        if (controller && controller.handleKey(event.key))
            event.accepted = true
    }

    // cameraContainerView / cameraFilterView: the live area.
    Item {
        id: cameraContainerView
        objectName: "cameraContainerView"
        anchors.fill: parent
        onWidthChanged: screen.reportLiveSize()
        onHeightChanged: screen.reportLiveSize()
        Loader {
            anchors.fill: parent
            active: controller !== null
            visible: controller ? controller.cameraFilterViewVisible : false
            sourceComponent: LivePreviewView {
                objectName: "cameraFilterView"
                frame: controller.livePreview.frame
                wholeFrame: screen.landscape
            }
        }
    }
    function reportLiveSize() {
        // Landscape: the whole camera picture, so the chain keeps its own
        // proportions (no size to fill).
        if (controller && screen.landscape)
            controller.setLiveViewPixelSize(0, 0)
        else if (controller)
            controller.setLiveViewPixelSize(Math.round(cameraContainerView.width * Screen.devicePixelRatio),
                                            Math.round(cameraContainerView.height * Screen.devicePixelRatio))
    }
    onControllerChanged: reportLiveSize()

    // imgFinal: the taken still or the library photo.
    Image {
        id: imgFinal
        objectName: "imgFinal"
        anchors.fill: parent
        visible: controller ? controller.imgFinalVisible : false
        source: controller ? controller.imgFinalUrl : ""
        fillMode: screen.landscape ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        asynchronous: false
        cache: false
    }

    // viewTopGridView: the camera mode's top bar.
    Rectangle {
        id: viewTopGridView
        objectName: "viewTopGridView"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: controller ? controller.heightOfNavigationBar : 64
        color: "#66000000"
        visible: controller ? controller.viewTopGridViewVisible : false
        Row {
            id: leftButtons
            anchors { left: parent.left; leftMargin: 16; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 12
            IconButton {
                objectName: "btnLeaveBooth"
                icon: controller && controller.openedOverAScreen ? "icons/back.svg" : "icons/explore.svg"
                onClicked: controller.btnLeaveBooth()
            }
            IconButton {
                objectName: "btnSettings"
                icon: "icons/settings.svg"
                onClicked: controller.btnSettings()
            }
            IconButton {
                objectName: "btnCountdown"
                icon: "icons/booth_timer.svg"
                color: controller && controller.countdownEnabled ? "#90F655" : "#1AFFFFFF"
                onClicked: controller.btnToggleCountdown()
            }
        }
        Row {
            id: rightButtons
            anchors { right: parent.right; rightMargin: 16; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 12
            IconButton {
                objectName: "btnFlash"
                visible: controller ? controller.btnFlashVisible : false
                icon: "icons/camera_torch.svg"
                color: controller && controller.isTorchOn ? "#E6B800" : "#1AFFFFFF"
                onClicked: controller.btnToggleFlash()
            }
            IconButton {
                objectName: "btnFlipCamera"
                visible: controller ? controller.btnFlipCameraVisible : false
                icon: "icons/camera_reverse.svg"
                onClicked: controller.btnFlipCameraAction()
            }
            IconButton {
                objectName: "btnFullScreen"
                icon: appWindow.fullScreen ? "icons/fullscreen_exit.svg" : "icons/fullscreen.svg"
                onClicked: appWindow.toggleFullScreen()
            }
        }
        FollowFacesSwitch {
            id: boothFollowFaces
            objectName: "btnFollowFaces"
            // Between the two rows of buttons where they leave room for it
            // (a wide window), else just under the bar (a phone).
            readonly property bool fitsInBar: leftButtons.x + leftButtons.width + 12 <= (parent.width - width) / 2
                                              && (parent.width + width) / 2 + 12 <= rightButtons.x
            anchors.horizontalCenter: parent.horizontalCenter
            y: fitsInBar ? parent.height - height - 15 : parent.height + 8
            checked: controller ? controller.followFaces : true
            onToggled: controller.btnToggleFollowFaces()
        }
    }

    // btnCross: back from a still or a library photo to the camera.
    IconButton {
        objectName: "btnCross"
        anchors { left: parent.left; leftMargin: 16; top: parent.top; topMargin: (controller ? controller.heightOfNavigationBar : 64) - 54 }
        visible: controller ? controller.btnCrossVisible : false
        icon: "icons/camera_close.svg"
        color: "#66000000"
        onClicked: controller.btnCross()
    }

    // The countdown before the shutter.
    Text {
        objectName: "lblCountdown"
        anchors.centerIn: parent
        visible: controller ? controller.countdownRemaining > 0 : false
        text: controller ? controller.countdownRemaining : ""
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#80000000"
        font: Fonts.named("DMSans-ExtraBold", 160)
    }

    // Where the camera's own picture starts under the top bar, and under the
    // "Follow faces" switch when a narrow bar puts it below.
    readonly property real belowTopBar: (controller ? controller.heightOfNavigationBar : 64) + 8
                                        + (viewTopGridView.visible && !boothFollowFaces.fitsInBar ? boothFollowFaces.height + 8 : 0)

    // Clip: the red time counter while recording; Burst: the stills so far.
    Row {
        objectName: "lblRecording"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: screen.belowTopBar }
        spacing: 8
        visible: controller ? controller.isRecording : false
        Rectangle { width: 14; height: 14; radius: 7; color: "#FF3B30"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: {
                const s = controller ? Math.floor(controller.recordingSeconds) : 0
                return "0:" + (s < 10 ? "0" : "") + s
            }
            color: "#FF3B30"
            font: Fonts.named("DMSans-Bold", 20)
        }
    }
    Text {
        objectName: "lblBurst"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: screen.belowTopBar }
        visible: controller ? controller.burstPicturesTaken > 0 : false
        text: controller ? controller.burstPicturesTaken + " / 4" : ""
        color: "#FFFFFF"
        font: Fonts.named("DMSans-Bold", 20)
    }

    // The bottom: the strip, then the shutter row or the save bar.
    Rectangle {
        id: bottomPanel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 230
        color: "#80000000"

        ListView {
            id: cvFiltersAndEffects
            objectName: "cvFiltersAndEffects"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 14 }
            height: 90
            orientation: ListView.Horizontal
            spacing: 12
            leftMargin: 16
            rightMargin: 16
            clip: true
            model: controller ? controller.stripItems : []
            currentIndex: controller ? controller.selectedStripRow : -1
            highlightFollowsCurrentItem: false
            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            delegate: Item {
                objectName: "FilterSelectionCell"
                width: 66
                height: 90
                Rectangle {
                    id: ring
                    width: 66; height: 66; radius: 33
                    color: "#22FFFFFF"
                    clip: true
                    Image {
                        objectName: "ivPreviewImage"
                        anchors.fill: parent
                        source: modelData.image
                        sourceSize: Qt.size(132, 132)
                        fillMode: Image.PreserveAspectCrop
                        layer.enabled: false
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 33
                        color: "transparent"
                        border.color: "#FFFFFF"
                        border.width: modelData.isSelected ? 5 : 0
                    }
                }
                Text {
                    objectName: "filterTitle"
                    anchors { top: ring.bottom; topMargin: 4; horizontalCenter: ring.horizontalCenter }
                    width: 74
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.name
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-Medium", 11)
                }
                MouseArea {
                    objectName: "btnSelectFilter"
                    anchors.fill: parent
                    onClicked: controller.collectionType === 1 ? controller.btnSelectEffectAction(index)
                                                               : controller.btnSelectFilterAction(index)
                }
            }
        }

        // viewBottom: library photo and grid around the shutter.
        Item {
            id: viewBottom
            objectName: "viewBottom"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 28 }
            height: 84
            visible: controller ? controller.viewBottomVisible : false
            IconButton {
                objectName: "btnUpload"
                width: 52; height: 52; radius: 26
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 44 }
                icon: "icons/camera_gallery.svg"
                onClicked: controller.btnUpload()
            }
            Column {
                anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: 36 }
                spacing: 2
                IconButton {
                    objectName: "btnGrid"
                    width: 52; height: 52; radius: 26
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "icons/booth_grid.svg"
                    onClicked: controller.btnGridClicked()
                }
                Text {
                    objectName: "lblGrid"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.t("KGridView")
                    color: "#FFFFFF"
                    font: Fonts.named("DMSans-Medium", 11)
                }
            }
        }

        // btnCamera: the shutter.
        Rectangle {
            id: btnCamera
            objectName: "btnCamera"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 31 }
            width: 78; height: 78; radius: 39
            visible: controller ? controller.btnCameraVisible : false
            color: "transparent"
            border.color: "#FFFFFF"
            border.width: 5
            Rectangle {
                readonly property bool clip: controller ? controller.shutterKind === 2 : false
                readonly property bool recording: controller ? controller.isRecording : false
                anchors.centerIn: parent
                width: recording ? 30 : 62; height: width; radius: recording ? 6 : width / 2
                color: clip ? (shutterArea.pressed ? "#B3FF3B30" : "#FF3B30") : (shutterArea.pressed ? "#B3FFFFFF" : "#FFFFFF")
            }
            MouseArea { id: shutterArea; anchors.fill: parent; onClicked: controller.btnTakePhoto() }
        }

        // What the shutter takes: a photo, a burst of four, or a clip.
        Row {
            objectName: "shutterKinds"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            spacing: 18
            visible: btnCamera.visible
            Repeater {
                model: ["Photo", "Burst", "Clip"]
                Text {
                    objectName: "shutterKind" + modelData
                    text: modelData
                    color: controller && controller.shutterKind === index ? "#90F655" : "#FFFFFF"
                    font: Fonts.named("DMSans-SemiBold", 13)
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: controller.setShutterKind(index) }
                }
            }
        }

        // viewSave: share and save the shown picture.
        Row {
            id: viewSave
            objectName: "viewSave"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            spacing: 16
            visible: controller ? controller.viewSaveVisible : false
            PillButton {
                objectName: "btnShare"
                width: 150
                text: Texts.t("KShare")
                onClicked: controller.btnShare()
            }
            PillButton {
                objectName: "btnSave"
                width: 150
                text: Texts.t("KSave")
                onClicked: controller.btnSave()
            }
        }
    }

    // viewGrid: four distortions live, two by two, paged; page 1 promotes
    // the sibling app.
    Rectangle {
        id: viewGrid
        objectName: "viewGrid"
        anchors.fill: parent
        color: "#000000"
        visible: controller ? controller.viewGridVisible : false
        // The grid's top bar.
        FollowFacesSwitch {
            objectName: "btnGridFollowFaces"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: cameraFilterScrollView.top; bottomMargin: 15 }
            checked: controller ? controller.followFaces : true
            onToggled: controller.btnToggleFollowFaces()
        }
        Flickable {
            id: cameraFilterScrollView
            objectName: "cameraFilterScrollView"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: controller ? controller.heightOfNavigationBar : 64; bottom: gridFooter.top }
            contentWidth: width * (controller ? controller.pageCount : 1)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onWidthChanged: screen.reportGridSize()
            onHeightChanged: screen.reportGridSize()
            onMovementEnded: {
                const page = Math.max(0, Math.min((controller ? controller.pageCount : 1) - 1, Math.round(contentX / width)))
                contentX = page * width
                controller.scrollViewDidEndDecelerating(contentX, width)
            }
            Repeater {
                model: controller ? controller.gridCells : []
                delegate: Item {
                    objectName: "CameraFilterView" + modelData.slot
                    x: modelData.x; y: modelData.y
                    width: modelData.width; height: modelData.height
                    Rectangle {
                        objectName: "cameraFilterView"
                        anchors.fill: parent
                        radius: 12
                        color: "#1C1C1E"
                        clip: true
                        Loader {
                            active: modelData.preview !== null
                            sourceComponent: LivePreviewView {
                                objectName: "gridPreview"
                                width: modelData.previewWidth; height: modelData.previewHeight
                                frame: modelData.preview.frame
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: modelData.preview !== null
                            onClicked: controller.selectCameraFilterAction(modelData.distortion)
                        }
                    }
                    Text {
                        objectName: "lblFilterName"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.name
                        color: "#FFFFFF"
                        style: Text.Outline
                        styleColor: "#80000000"
                        font: Fonts.named("DMSans-SemiBold", 14)
                    }
                }
            }
            JestreelView {
                objectName: "JestreelView"
                visible: controller ? controller.promotionShown : false
                property rect frame: controller && controller.promotionShown ? controller.promotionFrame() : Qt.rect(0, 0, 0, 0)
                x: frame.x; y: frame.y
                width: frame.width; height: frame.height
                onRedirect: controller.btnRedirectToJestreel()
            }
        }
        Item {
            id: gridFooter
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 110
            PageIndicatorView {
                objectName: "pageControl"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                model: PageIndicatorModel {
                    numberOfPages: controller ? controller.pageCount : 1
                    currentPage: controller ? Math.max(0, controller.currentPage) : 0
                }
            }
            PillButton {
                objectName: "btnCloseGrid"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: 160
                text: Texts.t("KClose")
                onClicked: controller.btnCloseGrid()
            }
        }
    }
    function reportGridSize() {
        if (controller && cameraFilterScrollView.width > 0) {
            controller.setGridPixelRatio(Screen.devicePixelRatio)
            controller.setGridViewSize(cameraFilterScrollView.width, cameraFilterScrollView.height)
        }
    }

    Connections {
        target: controller
        // The visible page follows the controller (keyboard, tour, reopening).
        function onGridChanged() {
            if (!cameraFilterScrollView.moving && controller.currentPage >= 0)
                cameraFilterScrollView.contentX = controller.currentPage * cameraFilterScrollView.width
        }
        function onVisibilityChanged() {
            // Not from under an alert or a sheet: the top screen keeps the keys.
            if (screen.Window.window && screen.Window.window.focusTopScreenLater)
                screen.Window.window.focusTopScreenLater()
            else
                screen.forceActiveFocus()
        }
    }
}
