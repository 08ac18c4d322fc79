#include "library/PhotoSaveController.h"

#include <algorithm>

#include "platform/MainQueue.h"

namespace gurnbox {

PhotoSaveController::PhotoSaveController(SavedPhotoStore& store, CategoryOfStyle categoryOf, SecondsClock clock,
                                         QObject* parent)
    : QObject(parent), store_(store), categoryOf_(std::move(categoryOf)),
      clock_(clock ? std::move(clock) : SecondsClock(systemSeconds))
{
}

std::optional<PhotoModel> PhotoSaveController::addResultToLibrary(const EffectImage& snapshot)
{
    const QString name = selectedEffect ? selectedEffect->name : QString();
    const QString prompt = selectedEffect ? selectedEffect->gptPrompt : QString();
    const QString category = categoryOf_ ? categoryOf_(name) : QString();

    const std::optional<QString> file = store_.files().saveImageFile(snapshot, name);
    if (!file)
        return std::nullopt;
    PhotoModel record;
    record.id = clock_();
    record.category = category;
    record.name = name;
    record.gptPrompt = prompt;
    record.image = *file;
    if (!store_.addSavedPhoto(record)) {
        // No record can point at it, so the picture would only take room.
        store_.files().deleteImageFile(*file);
        return std::nullopt;
    }
    photoModel = record;
    return record;
}

void PhotoSaveController::scheduleAutoStore(MainQueue& queue, SnapshotRenderer renderSnapshot)
{
    queue.after(autoStoreDelay, this, [this, renderSnapshot = std::move(renderSnapshot)] {
        if (!isFromListingPage)
            renderSnapshot([this](const EffectImage& snapshot) { addResultToLibrary(snapshot); });
    });
}

QSize PhotoSaveController::snapshotPixelSize(QSize picture, QSizeF area, double scale)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSizeF fitted = QSizeF(picture).scaled(area, Qt::KeepAspectRatio);
    return QSize(std::max(1, qRound(fitted.width() * scale)), std::max(1, qRound(fitted.height() * scale)));
}

EffectImage PhotoSaveController::phoneSnapshot(const EffectImage& picture)
{
    const EffectImage upright = picture.upright();
    const QSize size = snapshotPixelSize(upright.pixelSize(), phonePictureArea, phoneScale);
    if (size.isEmpty())
        return upright;
    return EffectImage(upright.bitmap().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), phoneScale);
}

bool PhotoSaveController::confirmDelete(MainQueue& queue, std::function<void()> pop)
{
    if (!photoModel)
        return false;
    store_.deleteSavedPhoto(*photoModel);
    queue.after(popDelay, this, std::move(pop));
    return true;
}

} // namespace gurnbox
