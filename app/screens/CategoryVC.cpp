#include "app/screens/CategoryVC.h"

#include <algorithm>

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
    if (!category || index < 0 || index >= category->photos.size())
        return;
    LibraryPictures::open(app(), category->photos[index]);
}

void CategoryVC::reloadPhotos(const QVariant& object)
{
    if (!object.canConvert<PhotoModel>() || !category)
        return;
    const qint64 id = object.value<PhotoModel>().id;
    auto& photos = category->photos;
    const auto found = std::find_if(photos.begin(), photos.end(), [id](const PhotoModel& p) { return p.id == id; });
    if (found == photos.end())
        return;
    photos.erase(found);
    emit photosChanged();
    if (photos.isEmpty()) {
        app().queue().after(emptyGroupPopSeconds, this, [this] {
            if (auto* navigation = navigationController())
                navigation->popScreen(this, true);
        });
    }
}

} // namespace gurnbox
