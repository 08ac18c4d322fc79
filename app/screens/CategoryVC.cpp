/*
 * Shows one library group's pictures as a grid and keeps that grid in step with deletions from the
 * saved-photo store. After load it listens for the store's update notification. Each update that
 * names a picture in the group removes it from the screen's own copy and signals photosChanged so
 * the grid redraws. Once the copy is empty, the screen pops itself after a short delay.
 */
#include "app/screens/CategoryVC.h"

#include "app/AppDelegate.h"
#include "app/NavigationController.h"
#include "app/screens/LibraryPictures.h"
#include "library/SavedPhotoStore.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "widgets/CollectionLayouts.h"

namespace gurnbox {

CategoryVC::CategoryVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "CategoryVC", parent) {}

void CategoryVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    if (auto* navigation = navigationController())
        navigation->interactivePopGestureEnabled = false;
    app().notifications().addObserver(SavedPhotoStore::updatedNotification, this,
                                      [this](const QVariant& object) { reloadPhotos(object); });
}

void CategoryVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

QVariantList CategoryVC::photos() const
{
    return category ? LibraryPictures::cellsFor(category->photos) : QVariantList();
}

QSizeF CategoryVC::itemSize(double gridWidth) const
{
    return CollectionLayouts::gridItemSize(gridWidth);
}

void CategoryVC::openPhoto(int index)
{
    // Indexes from the grid are checked against the current copy, because removals can shrink it.
    if (!category || index < 0 || index >= category->photos.size())
        return;
    LibraryPictures::open(app(), category->photos[index]);
}

void CategoryVC::reloadPhotos(const QVariant& object)
{
    if (!object.canConvert<PhotoModel>() || !category)
        return;
    // The store's rule: the very record deleted, not merely the first that
    // shares its id (two saves in one second share one).
    auto& photos = category->photos;
    const qsizetype found = indexOfSavedPhoto(photos, object.value<PhotoModel>());
    if (found < 0)
        return;
    photos.removeAt(found);
    emit photosChanged();
    if (photos.isEmpty()) {
        // The navigation controller is looked up when the timer fires, one second later, not when
        // the last picture goes.
        app().queue().after(emptyGroupPopSeconds, this, [this] {
            if (auto* navigation = navigationController())
                navigation->popScreen(this, true);
        });
    }
}

} // namespace gurnbox
