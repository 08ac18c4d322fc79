/*
 * Backs the rating sheet: stars kept within 0..5, and two buttons that dismiss it, rating first
 * opening the store page through openUrl.
 */
#include "app/screens/StoreReviewVC.h"

#include <QDesktopServices>
#include <algorithm>

#include "app/screens/PhotoSaveVC.h"
#include "platform/Log.h"

namespace gurnbox {

StoreReviewVC::StoreReviewVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "StoreReviewVC", parent),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

void StoreReviewVC::setStars(int stars)
{
    stars = std::clamp(stars, 0, 5);
    // The value is clamped first, so 9 when the stars are already 5 emits nothing.
    if (stars == stars_)
        return;
    stars_ = stars;
    emit starsChanged();
}

void StoreReviewVC::btnNotNow()
{
    dismiss(true);
}

void StoreReviewVC::btnRate()
{
    // An empty openUrl is logged as a failure; the sheet closes either way.
    if (!openUrl || !openUrl(QUrl(PhotoSaveVC::storeLink())))
        logProblem(lcApp, "Rating: the store page could not be opened");
    dismiss(true);
}

} // namespace gurnbox
