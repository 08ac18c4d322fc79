/*
 * Runs the processing screen's wait. On load it asks the edit service for quota. A refusal shows a
 * limit popup after a delay; an allowed quota starts the edit request and a bar timer together.
 * The timer advances currentProgressIndex every maxDuration/21 seconds. The edit's answer is moved
 * onto the main queue, where it sets apiImage and isImageReady. checkNavigation weighs the two
 * flags and then either navigates or starts the finalizing dots. navigateWithResult then pushes a
 * FilterVC, or, when opened from the filter page, hands the picture to the delegate and pops.
 */
#include "app/screens/LoadingVC.h"

#include <QDateTime>
#include <cstdint>
#include <random>

#include "app/AppDelegate.h"
#include "app/AppWindow.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/screens/AlertVC.h"
#include "app/screens/FilterVC.h"
#include "platform/Log.h"
#include "styling/AiEditService.h"
#include "styling/imageedit/ImageEditTask.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {
namespace {

// Twenty-one sums of a twenty-first can fall a hair short of the whole; the
// last tick still counts as the planned duration.
constexpr double timeTolerance = 1e-9;

// Draws an integer in [0, 2^53] and divides by 2^53, so both 0 and 1 can come out. For example,
// 2^52 gives 0.5.
double uniformFraction()
{
    static std::mt19937_64 generator{std::random_device{}()};
    // A 53-bit fraction, both ends included.
    constexpr std::uint64_t steps = std::uint64_t(1) << 53;
    return double(std::uniform_int_distribution<std::uint64_t>(0, steps)(generator)) / double(steps);
}

// Yields null when the app has no window; the popup caller then deletes its popup.
ParentViewController* topMost(AppDelegate& app)
{
    return app.window() ? topMostScreen(app.window()->rootViewController()) : nullptr;
}

} // namespace

LoadingVC::LoadingVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "LoadingVC", parent), randomFraction(uniformFraction)
{
}

LoadingVC::~LoadingVC() = default;

void LoadingVC::setDelegate(LoadingVCDelegate* delegate, QObject* lifetime)
{
    delegate_ = delegate;
    delegateLifetime_ = lifetime;
}

void LoadingVC::layoutForDevice()
{
    ParentViewController::layoutForDevice();
    const auto& device = DeviceValues::current();
    cnBottomOfCancel_ = device.isPad() ? 300 : device.hasNotch() ? 60 : 20;
    cnBottomOfProgress_ = device.hasNotch() ? 68 : 20;
}

void LoadingVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    // The swipe-back gesture is turned off, so the screen is left only through cancel or the
    // flow's own navigation.
    if (auto* navigation = navigationController())
        navigation->interactivePopGestureEnabled = false;
    // The picture comes from selectedImage, so that input must be set before the screen loads.
    picture_.set(selectedImage);
    emit imageChanged();
    emit layoutChanged();
    // The quota answer may arrive after the screen is gone; the QPointer drops it then.
    QPointer<LoadingVC> self(this);
    app().aiEdits().checkQuota([self](const QuotaResult& result) {
        if (self)
            self->quotaChecked(result);
    });
}

void LoadingVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void LoadingVC::viewWillDisappear()
{
    ParentViewController::viewWillDisappear();
    // The shared flag is set before cancel(), so the failure the cancel produces reaches the
    // callback already marked as the user's own. The task handle is dropped in every case.
    if (imageEditTask_ && !imageEditTask_->isFinished()) {
        logLine(lcApp, "🛑 Cancelling image edit task");
        *cancelledOnLeaving_ = true;
        imageEditTask_->cancel();
    }
    imageEditTask_.reset();
}

void LoadingVC::quotaChecked(const QuotaResult& result)
{
    if (result.allowed) {
        logLine(lcApp, "✅ Proceed with API call. == " + result.today.value_or(QString()));
        startRequest(result);
        return;
    }
    logLine(lcApp, "❌ Blocked: " + result.message.value_or(QStringLiteral("Unknown error")));
    // Absent a block reason, the popup gets code 0.
    const int errorCode = result.blockReason ? int(*result.blockReason) : 0;
    app().queue().after(popupDelaySeconds, this, [this, errorCode] {
        app().haptics().impactSoft();
        auto* popup = new LimitPopupVC(app(), errorCode);
        // The screen is both the delegate and its lifetime, so limitPopupClosed comes back here.
        popup->setDelegate(this, this);
        if (auto* top = topMost(app()))
            top->present(popup, true);
        else
            delete popup;
    });
}

void LoadingVC::limitPopupClosed()
{
    app().queue().after(closeAfterPopupSeconds, this, [this] {
        // Pops whatever tops the top-most navigation stack after the short delay.
        if (auto* navigation = topMostNavigationController())
            navigation->popViewController(true);
    });
}

void LoadingVC::startRequest(const QuotaResult& quota)
{
    logLine(lcApp, "✅ Call allowed.");
    // f × 60 + 60 spans 60 to 120 seconds: f = 0 gives 60, f = 0.5 gives 90, and f = 1 gives 120.
    // A cleared randomFraction falls back to uniformFraction.
    maxDuration = (randomFraction ? randomFraction() : uniformFraction()) * 60 + 60;
    logLine(lcApp, QStringLiteral("🎲 Random loader duration: %1 seconds").arg(maxDuration));
    elapsedTime = 0;
    isImageReady = false;
    isWaitDone = false;
    setProgress(0);
    // The bar timer starts before the image check. Without a selected image the bars still run, no
    // request is sent, and the finalizing dots follow the last tick.
    startBarTimer();

    // A missing effect sends an empty prompt.
    const QString prompt = selectedEffect ? selectedEffect->gptPrompt : QString();
    if (!selectedImage) {
        logProblem(lcApp, "❌ Selected Image Not Found");
        return;
    }
    QPointer<LoadingVC> self(this);
    AppDelegate* app = &this->app();
    // The callback captures the app pointer, the quota and the cancel flag by value, so it does
    // not need the screen alive. self is checked at each use.
    imageEditTask_ = app->aiEdits().editImage(
        *selectedImage, prompt,
        [self, app, quota, cancelled = cancelledOnLeaving_](Outcome<EffectImage, ServiceError> edited) {
            // The answer may come on the network thread; it is taken on the main one.
            app->queue().after(0, nullptr, [self, app, quota, cancelled, edited = std::move(edited)] {
                // A failure that arrives after the screen set the flag is the cancel it asked for:
                // nothing is popped and no alert is shown.
                if (!edited && *cancelled) {
                    // The user's own cancel: the screen is already closing.
                    logLine(lcApp, "Image edit cancelled");
                    return;
                }
                if (!edited) {
                    // On any other failure, a still-living screen pops itself. The alert comes
                    // errorAlertSeconds later over whatever is top-most then, tied to the app
                    // rather than to the leaving screen.
                    if (self)
                        if (auto* navigation = self->navigationController())
                            navigation->popScreen(self, true);
                    const QString message = edited.failure().localizedDescription;
                    app->queue().after(errorAlertSeconds, app, [app, message] {
                        showAlert(*app, QStringLiteral("Error"), message, QStringLiteral("Okay"), {}, topMost(*app));
                    });
                    return;
                }
                logLine(
                    lcApp,
                    QStringLiteral("✅ API responded %1").arg(QDateTime::currentMSecsSinceEpoch() / 1000.0, 0, 'f', 3));
                if (self) {
                    self->imageEditTask_.reset();
                    self->apiImage = *edited;
                    self->isImageReady = true;
                }
                // A credit is spent only when the quota carried both a document id and a credit
                // count, even if the screen is already gone.
                if (quota.documentId && quota.credits)
                    app->aiEdits().consumeCredit(*quota.documentId, *quota.credits, quota.today,
                                                 QDateTime::currentMSecsSinceEpoch() / 1000.0);
                if (self)
                    self->checkNavigation();
            });
        });
}

void LoadingVC::startBarTimer()
{
    // For a 90-second plan, the interval is 90 / 21 ≈ 4.29 s. Stopping first means a restart never
    // leaves two timers running.
    barUpdateInterval = maxDuration / totalBars;
    stopLoaderTimer();
    loaderTimer_ = app().queue().every(barUpdateInterval, this, [this] { barTick(); });
}

void LoadingVC::barTick()
{
    elapsedTime += barUpdateInterval;
    // The bar climbs from 0 to 20 over ticks 1 to 20. Tick 21 finds index 20 > 19, stops the timer
    // and marks the wait done, with elapsed ≈ 21 intervals = maxDuration.
    if (currentProgressIndex > totalBars - 2) {
        stopLoaderTimer();
        isWaitDone = true;
        logLine(lcApp, "🕒 Timer finished. Waiting for API...");
        checkNavigation();
        return;
    }
    setProgress(currentProgressIndex + 1);
}

void LoadingVC::checkNavigation()
{
    // Deferred to the next main-queue turn, so the flags are read after the current tick or answer
    // has finished.
    app().queue().after(0, this, [this] {
        if (isImageReady) {
            // An image arriving before the planned end navigates at once, leaving the bar where it
            // is. With a 90-second plan, an image at 40 s goes straight on. The tolerance keeps
            // the last tick's slightly short sum from counting as early.
            if (elapsedTime + timeTolerance < maxDuration) {
                logLine(lcApp, "⚡️ API before timer. Navigating.");
                stopLoaderTimer();
                navigateWithResult();
            } else if (isWaitDone) {
                logLine(lcApp, "✅ Final bar + API ready. Navigating.");
                setProgress(totalBars);
                navigateWithResult();
            }
        } else if (isWaitDone) {
            logLine(lcApp, "⏳ Timer ended, API not ready. Showing finalizing...");
            startFinalizing();
        }
    });
}

void LoadingVC::navigateWithResult()
{
    app().queue().after(0, this, [this] {
        // From Explore: with no image, an alert appears on this screen and it stays put. Otherwise
        // the flags are cleared and the timers stopped before the push, so a later checkNavigation
        // cannot navigate twice.
        if (!fromFilterPage) {
            if (!apiImage) {
                showAlert(app(), std::nullopt, QStringLiteral("Something went wrong. Please try again"),
                          Localization::shared().text("COkay"), {}, this);
                return;
            }
            auto* carousel = new FilterVC(app());
            carousel->originalPhoto = selectedImage;
            carousel->effectedPhoto = apiImage;
            carousel->selectedEffect = selectedEffect;
            carousel->allCategoryFilters = allCategoryFilters;
            isImageReady = false;
            isWaitDone = false;
            stopLoaderTimer();
            stopDotTimer();
            if (auto* navigation = topMostNavigationController())
                navigation->pushViewController(carousel, true);
            else
                delete carousel;
            return;
        }
        // From the filter page: the delegate is called only while its lifetime object still
        // exists, and the screen then pops itself.
        if (apiImage && delegate_ && delegateLifetime_)
            delegate_->aiImageWithImage(*apiImage);
        isImageReady = false;
        isWaitDone = false;
        stopLoaderTimer();
        stopDotTimer();
        if (auto* navigation = navigationController())
            navigation->popScreen(this, true);
    });
}

void LoadingVC::startFinalizing()
{
    dotState = 0;
    stopDotTimer();
    finalizingDotTimer_ = app().queue().every(dotSeconds, this, [this] {
        // dotState cycles 0, 1, 2, 3 and back, counting the bright dots.
        dotState = (dotState + 1) % 4;
        statusVisible_ = true;
        emit statusChanged();
    });
}

QString LoadingVC::statusText() const
{
    // The text never changes; only dotState, read separately, decides which dots are bright.
    return finalizingText + QStringLiteral("•  ").repeated(3);
}

bool LoadingVC::isLoaderTimerRunning() const
{
    // An id counts as running only while it is nonzero and the queue still has it scheduled.
    return loaderTimer_ != 0 && app().queue().isScheduled(loaderTimer_);
}

void LoadingVC::stopLoaderTimer()
{
    if (loaderTimer_)
        app().queue().cancel(loaderTimer_);
    loaderTimer_ = 0;
}

void LoadingVC::stopDotTimer()
{
    if (finalizingDotTimer_)
        app().queue().cancel(finalizingDotTimer_);
    finalizingDotTimer_ = 0;
}

void LoadingVC::setProgress(int index)
{
    // Setting the same index again emits nothing.
    if (index == currentProgressIndex)
        return;
    currentProgressIndex = index;
    emit progressChanged();
}

void LoadingVC::btnCancel()
{
    if (auto* navigation = navigationController())
        navigation->popScreen(this, true);
}

} // namespace gurnbox
