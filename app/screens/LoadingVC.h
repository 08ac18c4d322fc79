#pragma once
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/HeldPicture.h"
#include "app/ParentViewController.h"
#include "app/screens/LimitPopupVC.h"
#include "platform/CategoryItem.h"
#include "platform/EffectImage.h"
#include "platform/MainQueue.h"
#include "styling/quota/QuotaResult.h"

namespace gurnbox {

class ImageEditTask;

// Receives the picture of a processing screen opened from the carousel.
class LoadingVCDelegate {
public:
    virtual ~LoadingVCDelegate() = default;
    virtual void aiImageWithImage(const EffectImage& image) = 0;
};

// The processing screen of an AI style: checks the quota, sends the photo
// and the style's prompt to the image-edit service, and paces a 21-bar strip
// by a planned duration drawn between 60 and 120 seconds. When the picture
// is there and the pacing allows it, the picture goes on to the carousel (or
// back to it). Every timer runs on the app's main queue.
class LoadingVC : public ParentViewController, public LimitPopupDelegate {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageChanged)
    Q_PROPERTY(int currentProgressIndex READ progressIndex NOTIFY progressChanged)
    Q_PROPERTY(int totalBars READ barCount CONSTANT)
    Q_PROPERTY(bool statusVisible READ statusVisible NOTIFY statusChanged)
    Q_PROPERTY(int dotState READ dots NOTIFY statusChanged)
    Q_PROPERTY(double cnBottomOfCancel READ cnBottomOfCancel NOTIFY layoutChanged)
    Q_PROPERTY(double cnBottomOfProgress READ cnBottomOfProgress NOTIFY layoutChanged)
public:
    static constexpr int totalBars = 21;
    static constexpr double popupDelaySeconds = 0.5;
    static constexpr double closeAfterPopupSeconds = 0.1;
    static constexpr double errorAlertSeconds = 1.0;
    static constexpr double dotSeconds = 0.5;
    static inline const QString finalizingText = QStringLiteral("Finalizing   ");

    explicit LoadingVC(AppDelegate& app, QObject* parent = nullptr);
    ~LoadingVC() override;

    // Inputs, set before the screen is pushed.
    std::optional<EffectImage> selectedImage;
    CategoryItemPtr selectedEffect;
    std::vector<CategoryItemPtr> allCategoryFilters;
    bool fromFilterPage = false;
    // Held weakly through `lifetime`.
    void setDelegate(LoadingVCDelegate* delegate, QObject* lifetime);

    // Working state.
    double maxDuration = 0;
    double barUpdateInterval = 0;
    double elapsedTime = 0;
    int currentProgressIndex = 0;
    bool isImageReady = false;
    bool isWaitDone = false;
    std::optional<EffectImage> apiImage;
    int dotState = 0;

    // A uniform fraction in [0, 1] for the planned duration; tests fix it.
    std::function<double()> randomFraction;

    QString titleText() const { return selectedEffect ? selectedEffect->name : QString(); }
    QString imageUrl() const { return picture_.url(); }
    int progressIndex() const { return currentProgressIndex; }
    int barCount() const { return totalBars; }
    bool statusVisible() const { return statusVisible_; }
    int dots() const { return dotState; }
    // "Finalizing   " and three "•  ", the first dotState of them bright.
    QString statusText() const;
    double cnBottomOfCancel() const { return cnBottomOfCancel_; }
    double cnBottomOfProgress() const { return cnBottomOfProgress_; }
    bool isLoaderTimerRunning() const;

    Q_INVOKABLE void btnCancel();
    // One tick of the bar timer (the screenshot tour steps through the wait
    // with it).
    void barTick();
    void limitPopupClosed() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

signals:
    void imageChanged();
    void progressChanged();
    void statusChanged();

protected:
    void viewDidLoad() override;
    void layoutForDevice() override;

private:
    void quotaChecked(const QuotaResult& result);
    void startRequest(const QuotaResult& quota);
    void startBarTimer();
    void checkNavigation();
    void navigateWithResult();
    void startFinalizing();
    void stopLoaderTimer();
    void stopDotTimer();
    void setProgress(int index);

    HeldPicture picture_;
    LoadingVCDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateLifetime_;
    MainQueue::TimerId loaderTimer_ = 0;
    MainQueue::TimerId finalizingDotTimer_ = 0;
    std::shared_ptr<ImageEditTask> imageEditTask_;
    // Set when the screen itself cancels its request (the user left): the
    // cancellation that follows is no error to report.
    std::shared_ptr<bool> cancelledOnLeaving_ = std::make_shared<bool>(false);
    bool statusVisible_ = false;
    double cnBottomOfCancel_ = 20;
    double cnBottomOfProgress_ = 20;
};

} // namespace gurnbox
