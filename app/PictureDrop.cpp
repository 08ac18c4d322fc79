/*
 * Sends a dropped picture file into the photo flow. open turns down anything that is not a
 * picture, a missing window, unfinished onboarding and any open sheet, then works from the
 * top-most screen's navigation stack. The booth takes the file directly. Otherwise the nearest
 * photo source in the stack gets it after popping back to it, and failing both, a new booth is
 * pushed and given the file.
 */
#include "app/PictureDrop.h"

#include <QFileInfo>

#include "app/AppDelegate.h"
#include "app/NavigationController.h"
#include "app/screens/HomeVC.h"
#include "app/screens/PhotosVC.h"
#include "capture/PicturesLibrary.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"

namespace gurnbox::PictureDrop {

bool isPicture(const QUrl& url)
{
    return url.isLocalFile() &&
           PicturesLibrary::pictureSuffixes().contains(QFileInfo(url.toLocalFile()).suffix().toLower());
}

QUrl firstPicture(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
        if (isPicture(url))
            return url;
    return {};
}

bool open(AppDelegate& app, const QUrl& file)
{
    if (!isPicture(file) || !app.window() || !app.preferences().get(preference::onboardingSeen))
        return false;
    // A presented alert or sheet is answered first.
    if (!app.window()->presentedScreens().isEmpty()) {
        logLine(lcApp, "Drop: a picture dropped while a sheet is open is left alone");
        return false;
    }
    ParentViewController* top = topMostScreen(app.window()->rootViewController());
    NavigationController* navigation = top ? top->navigationController() : nullptr;
    if (!navigation)
        return false;
    if (auto* booth = qobject_cast<HomeVC*>(top)) {
        booth->didPickImage(file);
        return true;
    }
    // The nearest photo source below: its style makes the result.
    const QList<ParentViewController*> stack = navigation->viewControllers();
    // Searching from the top down picks the source nearest the top. With [Home, Photos, Carousel],
    // the search skips Carousel, pops to Photos and gives the file to it.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (auto* photos = qobject_cast<PhotosVC*>(*it)) {
            if (photos != top)
                navigation->popToViewController(photos, false);
            photos->albumPicked(file);
            return true;
        }
    }
    auto* booth = qobject_cast<HomeVC*>(app.makeBoothScreen());
    navigation->pushViewController(booth, true);
    booth->didPickImage(file);
    return true;
}

} // namespace gurnbox::PictureDrop
