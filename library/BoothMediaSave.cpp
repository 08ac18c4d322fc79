/*
 * Turns booth clips and bursts into library records: each record takes its id from the current
 * second and the Booth category, its files are written through the store's file store, and the
 * record is then added to the store's list. When a later step fails, the files already written for
 * that record are handed to deleteImageFile, so the failure leaves no record and aims to leave no
 * files.
 */
#include "library/BoothMediaSave.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "platform/RegularFile.h"

namespace gurnbox {
namespace {

// Library cells are about a third of a phone's width.
constexpr int thumbnailSide = 640;

// Expects photo.image to be set; the video file is deleted only when the record names one.
Outcome<PhotoModel> keep(SavedPhotoStore& store, PhotoModel photo)
{
    if (!store.addSavedPhoto(photo)) {
        store.files().deleteImageFile(*photo.image);
        if (photo.video)
            store.files().deleteImageFile(*photo.video);
        return Failure(QStringLiteral("the library's list could not be written"));
    }
    return photo;
}

// The id is the current second since 1970; image and video are left for the caller to fill.
PhotoModel boothRecord(const QString& name, const QString& kind)
{
    PhotoModel photo;
    photo.id = QDateTime::currentSecsSinceEpoch();
    photo.category = boothCategory;
    photo.name = name;
    photo.kind = kind;
    return photo;
}

} // namespace

Outcome<PhotoModel> keepBoothClip(SavedPhotoStore& store, const QString& clipPath, const EffectImage& thumbnail,
                                  const QString& name)
{
    const Outcome<QByteArray> clip = readRegularFile(clipPath);
    if (!clip)
        return Failure(QStringLiteral("cannot read %1: %2").arg(clipPath, clip.error()));
    const QByteArray& bytes = *clip;
    // The thumbnail is scaled down only when its longer side exceeds 640, keeping its proportions:
    // 1920×1080 becomes 640×360, while 600×400 stays as it is.
    QImage small = thumbnail.upright().bitmap();
    if (std::max(small.width(), small.height()) > thumbnailSide)
        small = small.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    PhotoModel photo = boothRecord(name, QStringLiteral("video"));
    photo.image = store.files().saveImageFile(EffectImage(small), name);
    if (!photo.image)
        return Failure(
            QStringLiteral("the clip's thumbnail could not be kept in %1").arg(store.files().documentsPath()));
    // The clip keeps its own extension, lower-cased, so "MOV" is stored as "mov"; its bytes were
    // read first, so nothing is written when the clip cannot be read.
    photo.video = store.files().saveEncodedFile(bytes, name, QFileInfo(clipPath).suffix().toLower());
    if (!photo.video) {
        store.files().deleteImageFile(*photo.image);
        return Failure(QStringLiteral("the clip could not be kept in %1").arg(store.files().documentsPath()));
    }
    return keep(store, std::move(photo));
}

Outcome<PhotoModel> keepBoothBurst(SavedPhotoStore& store, const EffectImage& sheet, const QString& name)
{
    PhotoModel photo = boothRecord(name, QStringLiteral("burst"));
    photo.image = store.files().saveImageFile(sheet, name);
    if (!photo.image)
        return Failure(QStringLiteral("the burst could not be kept in %1").arg(store.files().documentsPath()));
    return keep(store, std::move(photo));
}

} // namespace gurnbox
