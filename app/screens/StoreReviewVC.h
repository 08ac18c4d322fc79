#pragma once
#include <QUrl>
#include <functional>

#include "app/ParentViewController.h"

namespace gurnbox {

// The desktop's rating sheet, standing in for a phone store's rating prompt:
// five stars, "Not now", and a button that opens the product's store page
// in the browser.
class StoreReviewVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(int stars READ stars NOTIFY starsChanged)
public:
    explicit StoreReviewVC(AppDelegate& app, QObject* parent = nullptr);

    int stars() const { return stars_; }
    // Opens a link in the browser; tests put a recorder here.
    std::function<bool(const QUrl&)> openUrl;

    Q_INVOKABLE void setStars(int stars);
    Q_INVOKABLE void btnNotNow();
    Q_INVOKABLE void btnRate();

signals:
    void starsChanged();

private:
    int stars_ = 0;
};

} // namespace gurnbox
