#pragma once
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <functional>
#include <optional>

#include "library/PhotoModel.h"
#include "library/SavedPhotoStore.h"
#include "library/SecondsClock.h"
#include "platform/CategoryItem.h"
#include "platform/EffectImage.h"

namespace gurnbox {

class MainQueue;

// What the save-and-share screen decides, without the screen: storing a
// fresh result in the library half a second after it opens, and deleting
// the shown picture from the library. A QObject so that its delayed steps
// die with it.
class PhotoSaveController : public QObject {
public:
    // The catalogue category a style of that name is filed under ("" for
    // none): the style catalogue's categoryOfItem, passed in by the opener.
    using CategoryOfStyle = std::function<QString(const QString& styleName)>;

    PhotoSaveController(SavedPhotoStore& store, CategoryOfStyle categoryOf, SecondsClock clock = systemSeconds,
                        QObject* parent = nullptr);

    // Filled by the opener: the result carousel sets the style and
    // isFromListingPage = false; the library sets the record.
    CategoryItemPtr selectedEffect;
    bool isFromListingPage = true;
    std::optional<PhotoModel> photoModel;

    // Stores the picture as a new record (named after the chosen style,
    // filed under the first catalogue category holding a style of exactly
    // that name) and keeps it as photoModel: picture and record both, or
    // neither (the failure says what could not be written, and is logged).
    Outcome<PhotoModel> addResultToLibrary(const EffectImage& snapshot);

    // Draws the shown picture and hands it to the continuation, at once or
    // once the screen has drawn it.
    using SnapshotRenderer = std::function<void(std::function<void(const EffectImage&)>)>;

    // Once the screen is built: a fresh result is stored 0.5 s later, from
    // the picture renderSnapshot gives then. A picture from the library is
    // never stored again.
    void scheduleAutoStore(MainQueue& queue, SnapshotRenderer renderSnapshot);

    // What the save screen stores: the picture alone, fitted into the
    // picture area (points) and drawn at the device's scale.
    static QSize snapshotPixelSize(QSize picture, QSizeF area, double scale);
    // The same drawing for savers without a screen (the command line): the
    // picture as the default phone's save screen stores it.
    static EffectImage phoneSnapshot(const EffectImage& picture);
    static constexpr double phoneScale = 3;
    static constexpr QSizeF phonePictureArea{358, 568};

    // The delete confirmation: with a record, deletes it (file, record,
    // notification) and leaves the screen through `pop` 1.0 s later. Without
    // one (the result not stored yet, or not storable), or when the picture
    // or the record could not be changed (logged), the screen stays. True
    // when a deletion was made.
    bool confirmDelete(MainQueue& queue, std::function<void()> pop);

    static constexpr double autoStoreDelay = 0.5;
    static constexpr double popDelay = 1.0;

private:
    SavedPhotoStore& store_;
    CategoryOfStyle categoryOf_;
    SecondsClock clock_;
};

} // namespace gurnbox
