/*
 * Keeps the library tab's saved-photo sections in step with the library store. They are loaded on
 * view load and again on each store-updated notification, and each reload emits sectionsChanged so
 * QML re-reads sections() and showNoData. Row-arrow and photo taps are checked against that list
 * before pushing a CategoryVC for the group or opening the photo.
 */
#include "app/screens/MyLibraryVC.h"

#include <QVariantMap>

#include "app/AppDelegate.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/screens/CategoryVC.h"
#include "app/screens/LibraryPictures.h"
#include "app/screens/ProfileVC.h"
#include "library/SavedPhotoStore.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"

namespace gurnbox {

MyLibraryVC::MyLibraryVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "MyLibraryVC", parent) {}

void MyLibraryVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    reloadPhotos();
    // Every store update reloads the whole section list.
    app().notifications().addObserver(SavedPhotoStore::updatedNotification, this,
                                      [this](const QVariant&) { reloadPhotos(); });
}

void MyLibraryVC::reloadPhotos()
{
    categorySections = app().library().savedPhotoSections();
    emit sectionsChanged();
}

QVariantList MyLibraryVC::sections() const
{
    QVariantList list;
    for (const auto& section : categorySections)
        list.append(QVariantMap{{"category", section.category}, {"photos", LibraryPictures::cellsFor(section.photos)}});
    return list;
}

void MyLibraryVC::connected(int tag)
{
    // The tap is logged before the range check, so out-of-range tags still appear in the log.
    logLine(lcApp, QStringLiteral("Right arrow tapped at row: %1").arg(tag));
    // A tag outside the list, or a missing navigation controller, does nothing.
    if (tag < 0 || tag >= categorySections.size())
        return;
    auto* navigation = navigationController();
    if (!navigation)
        return;
    auto* grid = new CategoryVC(app());
    grid->category = categorySections[tag];
    grid->isFromMyLibrary = true;
    navigation->pushViewController(grid, true);
}

void MyLibraryVC::openPhoto(int row, int index)
{
    // Both the row and the index within that row's photos must be in range; otherwise the tap is
    // ignored.
    if (row < 0 || row >= categorySections.size() || index < 0 || index >= categorySections[row].photos.size())
        return;
    LibraryPictures::open(app(), categorySections[row].photos[index]);
}

void MyLibraryVC::btnSetting()
{
    if (auto* navigation = navigationController())
        navigation->pushViewController(new ProfileVC(app()), true);
}

} // namespace gurnbox
