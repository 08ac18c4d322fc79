// The booth's preview grid: four distortions live at once from one grid
// camera, four to a page, the sibling app's promotion on page 1.
#include "app/AppDelegate.h"
#include "app/screens/HomeVC.h"
#include "app/screens/StoreProductSheetVC.h"
#include "capture/EffectPerFace.h"
#include "capture/LiveChain.h"
#include "capture/LiveFaceFollowing.h"
#include "capture/StillCamera.h"
#include "platform/MainQueue.h"

namespace gurnbox {

// Returns at once while the grid is shown. Otherwise it queues two steps: a zero-delay block that
// creates the grid camera if none exists, then openGridNow after gridOpeningDelay.
void HomeVC::btnGridClicked()
{
    if (viewGridVisible())
        return;
    // -1 is cleared before opening so a stale page from an earlier visit never equals the page
    // that openGridNow's scroll check computes, and that page is built.
    currentPage_ = -1;
    app().queue().after(0, this, [this] {
        // An existing grid camera is reused as it is. A new one gets the grid's face following
        // before capture starts, and the flash is hidden.
        if (!gridCamera) {
            gridCamera = VideoCamera::make(backend_, cameraOptions());
            gridCamera->setFaceFollowing(gridFollowing_);
            gridCamera->startCameraCapture();
            setFlashVisible(false);
        }
    });
    app().queue().after(gridOpeningDelay, this, [this] { openGridNow(); });
}

void HomeVC::openGridNow()
{
    visibility_.viewGrid = true;
    emit visibilityChanged();
    // Replays the last saved scroll offset against the current width, which picks the visible page
    // and builds it.
    scrollViewDidEndDecelerating(gridOffsetX_, gridViewSize_.width());
}

void HomeVC::setGridViewSize(double width, double height)
{
    // Zero or negative sizes and unchanged sizes are ignored. The page is rebuilt only when the
    // grid is shown and a page has already been built.
    if (width <= 0 || height <= 0 || QSizeF(width, height) == gridViewSize_)
        return;
    gridViewSize_ = QSizeF(width, height);
    if (viewGridVisible() && currentPage_ >= 0)
        buildGridPage(currentPage_); // same page, new frames
}

void HomeVC::scrollViewDidEndDecelerating(double offsetX, double pageWidth)
{
    // The offset is kept so that reopening the grid lands on the same page.
    gridOffsetX_ = offsetX;
    const int page = gridLayout().visiblePage(offsetX, pageWidth);
    if (page == currentPage_)
        return;
    currentPage_ = page;
    clearGridPage();
    // The camera's targets are dropped before the new page connects its own.
    if (gridCamera)
        gridCamera->removeAllTargets();
    buildGridPage(page);
}

void HomeVC::clearGridPage()
{
    // Before the page's effects go: stopping takes each back to the display
    // list's instance alone, so that feeds no other instance afterwards.
    gridFollowing_->stopFollowingAll();
    for (auto& [slot, preview] : gridPreviews_) {
        if (const auto effect = gridEffects_.find(slot); effect != gridEffects_.end())
            disconnectLiveChain(gridCamera, effect->second, *preview);
        preview->deleteLater();
    }
    gridPreviews_.clear();
    gridEffects_.clear();
    // gridChanged is only emitted here if the promotion was showing.
    if (promotionShown_) {
        promotionShown_ = false;
        emit gridChanged();
    }
}

// Always clears the old page first. The promotion page only pauses capture. Any other page builds
// one preview per slot whose entry has both an effect filter and a distortion, then starts face
// following and capture. Without a grid camera, a non-promotion page stays empty, but gridChanged
// is still emitted.
void HomeVC::buildGridPage(int page)
{
    clearGridPage();
    const BoothGridLayout layout = gridLayout();
    if (page == BoothGridLayout::promotionPage) {
        promotionShown_ = true;
        // Nothing of the camera is shown here.
        if (gridCamera)
            gridCamera->pauseCameraCapture();
    } else if (gridCamera) {
        gridCamera->resumeCameraCapture();
        const QSizeF cell = BoothGridLayout::cellSize(gridViewSize_);
        const QRectF previewFrame = BoothGridLayout::previewFrame(cell);
        for (const int slot : layout.distortionSlotsOnPage(page)) {
            const DistorionFilter& entry = arrDistortion()[*layout.distortionAt(slot)];
            if (!entry.objEffectFilter || !entry.distortion)
                continue; // a group: its name only, not to be chosen here
            // The display list's instance draws the first face, more are
            // made for more faces.
            const auto effect = EffectPerFace::around(entry.objEffectFilter, entry.distortion->className);
            auto* preview = new LivePreview(this);
            // The preview renders at device pixels: a 150 × 200 preview frame at gridPixelRatio_ 2
            // gets a 300 × 400 view.
            preview->setViewPixelSize((previewFrame.size() * gridPixelRatio_).toSize());
            connectLiveChain(gridCamera, effect, *preview);
            // Previews and effects are both keyed by slot, so clearGridPage can find each
            // preview's effect to disconnect it.
            gridPreviews_.emplace_back(slot, preview);
            gridEffects_.emplace(slot, effect);
        }
        // Face following starts only after every effect on the page is connected.
        followFacesLive();
        gridCamera->startCameraCapture();
    }
    emit gridChanged();
}

QVariantList HomeVC::gridCells() const
{
    QVariantList cells;
    // Without a grid camera there are no cells at all.
    if (!gridCamera)
        return cells;
    const BoothGridLayout layout = gridLayout();
    const QSizeF cell = BoothGridLayout::cellSize(gridViewSize_);
    const QRectF previewFrame = BoothGridLayout::previewFrame(cell);
    // Walks every slot in the layout, not just those on the current page. Slots without a
    // distortion index are skipped. preview stays null for slots that have no built preview.
    for (int slot = 0; slot < layout.slotCount(); ++slot) {
        const auto index = layout.distortionAt(slot);
        if (!index)
            continue;
        const auto& entry = arrDistortion()[*index];
        const QRectF frame = BoothGridLayout::cellFrame(slot, gridViewSize_);
        QObject* preview = nullptr;
        for (const auto& [shownSlot, shown] : gridPreviews_)
            if (shownSlot == slot)
                preview = shown;
        cells << QVariantMap{{"slot", slot},
                             {"distortion", *index},
                             {"name", entry.distortion ? entry.distortion->name : QString()},
                             {"x", frame.x()},
                             {"y", frame.y()},
                             {"width", frame.width()},
                             {"height", frame.height()},
                             {"previewWidth", previewFrame.width()},
                             {"previewHeight", previewFrame.height()},
                             {"preview", QVariant::fromValue(preview)}};
    }
    return cells;
}

QRectF HomeVC::promotionFrame() const
{
    return BoothGridLayout::promotionFrame(gridViewSize_);
}

void HomeVC::selectCameraFilterAction(int distortionIndex)
{
    // Out-of-range indices do nothing. An entry without a distortion record clears the selection
    // to nullopt.
    if (distortionIndex < 0 || distortionIndex >= int(arrDistortion().size()))
        return;
    const auto& record = arrDistortion()[distortionIndex].distortion;
    selectedDistortionFilter = record ? std::optional<QString>(record->className) : std::nullopt;
    leaveGrid();
    bool selected = false;
    for (auto& entry : arrDistortion()) {
        // The `selected` flag marks only the first entry with the chosen class name. For entries
        // A, B, A with A chosen, isSelected becomes true, false, false.
        const bool match = !selected && entry.distortion && selectedDistortionFilter &&
                           entry.distortion->className == *selectedDistortionFilter;
        entry.isSelected = match;
        selected = selected || match;
    }
    reloadStrip();
}

void HomeVC::btnCloseGrid()
{
    leaveGrid();
}

void HomeVC::leaveGrid()
{
    // The cameras are dropped before the grid is hidden, and the main camera is then set up again
    // by configureCameraOnFirstRun.
    dropCameras();
    currentPage_ = -1;
    visibility_.viewGrid = false;
    visibility_.collectionType = 0;
    emit visibilityChanged();
    emit gridChanged();
    configureCameraOnFirstRun();
}

void HomeVC::btnRedirectToJestreel()
{
    StoreProductSheetVC::btnRedirectToJestreel(app(), this);
}

} // namespace gurnbox
