#pragma once
#include <QString>

#include "platform/PreferenceKeys.h"

namespace gurnbox {

class AppDelegate;

// The store-rating prompt, asked for at fixed counts kept in the
// preferences: booth captures ("ratingAlertShowCount": the 1st, 4th, 7th,
// 10th and 13th) and result screens set up ("rateAppCount": the 1st, 3rd
// and 5th). A phone's store shows its own rating sheet; on a desktop the app
// shows a small one of its own (StoreReviewVC), only while its window is the
// active one.
class StoreReview {
public:
    static inline const PreferenceKey<qint64>& captureCountKey = preference::ratingCaptureCount;
    static inline const PreferenceKey<qint64>& resultCountKey = preference::ratingResultCount;

    explicit StoreReview(AppDelegate& app);

    // Called by the booth after each capture.
    void ratingAfterCapture();
    // Called by the result carousel when it sets itself up.
    void ratingOnResults();
    // Shows the rating sheet over the top-most screen when the window is
    // active; otherwise nothing.
    void requestStoreReview();

    // How many times the sheet was asked for (tests, the tour).
    int requests() const { return requests_; }

private:
    void scheduleRequest();

    AppDelegate& app_;
    int requests_ = 0;
};

} // namespace gurnbox
