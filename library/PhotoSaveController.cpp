/*
 * Builds and deletes the save screen's library record through a SavedPhotoStore.
 * addResultToLibrary stamps a record with the clock, the chosen style and its category, and keeps
 * the stored result in photoModel, which confirmDelete later needs. The snapshot helpers work out
 * the pixel size a stored picture gets.
 */
#include "library/PhotoSaveController.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace gurnbox {

PhotoSaveController::PhotoSaveController(SavedPhotoStore& store, CategoryOfStyle categoryOf, SecondsClock clock,
                                         QObject* parent)
    : QObject(parent), store_(store), categoryOf_(std::move(categoryOf)),
      clock_(clock ? std::move(clock) : SecondsClock(systemSeconds))
{
}

Outcome<PhotoModel> PhotoSaveController::addResultToLibrary(const EffectImage& snapshot)
{
    PhotoModel record;
    record.id = clock_();
    // Without a chosen style, the name, prompt and category are set to empty text rather than left
    // absent.
    record.name = selectedEffect ? selectedEffect->name : QString();
    record.gptPrompt = selectedEffect ? selectedEffect->gptPrompt : QString();
    record.category = categoryOf_ ? categoryOf_(*record.name) : QString();
    Outcome<PhotoModel> saved = store_.savePhoto(snapshot, std::move(record));
    if (!saved) {
        logProblem(lcLibrary, QStringLiteral("Error saving image: %1").arg(saved.error()));
        return saved;
    }
    // photoModel changes only on success, so after a failed store confirmDelete has no record.
    photoModel = *saved;
    return saved;
}

void PhotoSaveController::scheduleAutoStore(MainQueue& queue, SnapshotRenderer renderSnapshot)
{
    queue.after(autoStoreDelay, this, [this, renderSnapshot = std::move(renderSnapshot)] {
        // isFromListingPage is read when the delay ends, not when the step is scheduled.
        if (!isFromListingPage)
            renderSnapshot([this](const EffectImage& snapshot) { (void)addResultToLibrary(snapshot); });
    });
}

QSize PhotoSaveController::snapshotPixelSize(QSize picture, QSizeF area, double scale)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSizeF fitted = QSizeF(picture).scaled(area, Qt::KeepAspectRatio);
    // Example: a 1000 × 2000 picture in the 358 × 568 area is limited by height to 284 × 568
    // points, which at scale 3 is 852 × 1704 pixels; max keeps a side from rounding to zero.
    return QSize(std::max(1, qRound(fitted.width() * scale)), std::max(1, qRound(fitted.height() * scale)));
}

EffectImage PhotoSaveController::phoneSnapshot(const EffectImage& picture)
{
    const EffectImage upright = picture.upright();
    const QSize size = snapshotPixelSize(upright.pixelSize(), phonePictureArea, phoneScale);
    // An empty picture or area keeps the picture at its own size rather than scaling it to
    // nothing.
    if (size.isEmpty())
        return upright;
    return EffectImage(upright.bitmap().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), phoneScale);
}

bool PhotoSaveController::confirmDelete(MainQueue& queue, std::function<void()> pop)
{
    if (!photoModel)
        return false;
    // A picture that is still there is not shown as deleted.
    if (const Outcome<bool> deleted = store_.deleteSavedPhoto(*photoModel); !deleted) {
        logProblem(lcLibrary, QStringLiteral("❌ Failed to delete image: %1").arg(deleted.error()));
        return false;
    }
    queue.after(popDelay, this, std::move(pop));
    return true;
}

} // namespace gurnbox
