/*
 * Counts booth captures and result screens in the preferences and, at set counts, queues a request
 * for the rating sheet. The sheet is presented over the top-most screen only while the window is
 * active and no rating sheet is already on top.
 */
#include "app/StoreReview.h"

#include "app/AppDelegate.h"
#include "app/AppWindow.h"
#include "app/NavigationController.h"
#include "app/screens/StoreReviewVC.h"
#include "platform/MainQueue.h"
#include "platform/PreferencesStore.h"

namespace gurnbox {

StoreReview::StoreReview(AppDelegate& app) : app_(app) {}

void StoreReview::scheduleRequest()
{
    app_.queue().after(0, &app_, [this] { requestStoreReview(); });
}

void StoreReview::ratingAfterCapture()
{
    auto& preferences = app_.preferences();
    const auto count = preferences.stored(captureCountKey);
    if (!count) {
        scheduleRequest();
        preferences.set(captureCountKey, 1);
        return;
    }
    // The stored count is the number of earlier captures, so 3 means this is the 4th. Together
    // with the first capture, these give the 1st, 4th, 7th, 10th and 13th.
    if (*count == 3 || *count == 6 || *count == 9 || *count == 12)
        scheduleRequest();
    preferences.set(captureCountKey, *count + 1);
}

void StoreReview::ratingOnResults()
{
    auto& preferences = app_.preferences();
    const auto count = preferences.stored(resultCountKey);
    if (!count) {
        preferences.set(resultCountKey, 1);
        scheduleRequest();
        return;
    }
    if (*count == 2 || *count == 4)
        scheduleRequest();
    preferences.set(resultCountKey, *count + 1);
}

void StoreReview::requestStoreReview()
{
    AppWindow* window = app_.window();
    if (!window || !window->isActive())
        return;
    ParentViewController* top = topMostScreen(window->rootViewController());
    // One sheet at a time.
    if (!top || qobject_cast<StoreReviewVC*>(top))
        return;
    ++requests_;
    top->present(new StoreReviewVC(app_), true);
}

} // namespace gurnbox
