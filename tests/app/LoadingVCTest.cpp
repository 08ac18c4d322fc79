// The processing screen's timing on the virtual clock: the bar strip, the
// three ways of leaving, the quota pop-up, cancelling, errors and the
// missing image-edit key.
#include "app/screens/AlertVC.h"
#include "app/screens/GeneralVC.h"
#include "app/screens/LimitPopupVC.h"
#include "app/screens/ListMainVC.h"
#include "tests/app/MainFlowFixture.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

class LoadingVCTest : public MainFlowFixture {
protected:
    // Pushes the screen for "Toon" with a 90-second plan; the quota answers
    // on the next turn.
    LoadingVC* open(double fraction = 0.5)
    {
        launchPastOnboarding();
        auto* loading = new LoadingVC(*app);
        loading->selectedImage = testPhoto();
        loading->selectedEffect = item("Toon");
        loading->allCategoryFilters = categoryOf("Toon");
        // Replaces the random draw that sets the plan length. With 0.5 the plan is the 90 seconds
        // checked below; the no-photo test uses 0.0, which runs out by 61 s.
        loading->randomFraction = [fraction] { return fraction; };
        rootStack()->pushViewController(loading, false);
        // advance(0) runs the work queued for the current turn, including the quota answer, so the
        // edit request already exists when open returns.
        queue.advance(0);
        return loading;
    }
    // The answer is 64×64, unlike the 240×320 test photo, so a test can tell by size which picture
    // reached the carousel.
    EffectImage answerPicture() const
    {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        return EffectImage(image);
    }
};

} // namespace

TEST_F(LoadingVCTest, AnAnswerBeforeThePlanLeavesAtOnceWithTheBarsAsTheyAre)
{
    LogCapture log;
    QPointer<LoadingVC> loading = open();
    EXPECT_EQ(loading->maxDuration, 90);
    ASSERT_EQ(ai.edits.size(), 1u);
    EXPECT_EQ(ai.edits[0]->prompt, "toon it");
    EXPECT_TRUE(log.contains("✅ Proceed with API call. == 2026-12-13"));
    EXPECT_TRUE(log.contains("🎲 Random loader duration: 90 seconds"));

    // 90 s spread over 21 bars is about 4.29 s per bar. Ten seconds holds two full ticks (8.57 s),
    // which gives index 2.
    queue.advance(10); // a tick every 4.29 s
    EXPECT_EQ(loading->currentProgressIndex, 2);
    ai.answer(0, answerPicture());
    // The answer is delivered through the queue, so a short advance is needed before navigation
    // happens.
    queue.advance(0.01);
    EXPECT_TRUE(log.contains("⚡️ API before timer. Navigating."));
    auto* carousel = top<FilterVC>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->effectedPhoto->pixelSize(), QSize(64, 64));
    EXPECT_EQ(carousel->originalPhoto->pixelSize(), QSize(240, 320));
    EXPECT_EQ(carousel->selectedEffect, item("Toon"));
    // The QPointer shows that the processing screen still exists after the carousel is pushed,
    // with its bars frozen where the answer found them.
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->currentProgressIndex, 2);
    EXPECT_FALSE(loading->isLoaderTimerRunning());
    EXPECT_EQ(ai.consumed, 1) << "the credit goes once the picture is there";
}

TEST_F(LoadingVCTest, ALateAnswerShowsFinalizingThenLightsEveryBar)
{
    LogCapture log;
    auto* loading = open();
    // After 89 s, twenty ticks have passed (20 × 4.29 ≈ 85.7 s), and the twenty-first would fall
    // at 90 s.
    queue.advance(89);
    EXPECT_EQ(loading->currentProgressIndex, 20);
    EXPECT_FALSE(loading->isWaitDone);
    queue.advance(1.01);
    EXPECT_TRUE(loading->isWaitDone);
    EXPECT_EQ(loading->currentProgressIndex, 20) << "the last bar waits for the picture";
    EXPECT_TRUE(log.contains("🕒 Timer finished. Waiting for API..."));
    EXPECT_TRUE(log.contains("⏳ Timer ended, API not ready. Showing finalizing..."));
    EXPECT_FALSE(loading->statusVisible());
    // The finalizing status appears one second after the plan ends. Its dots then advance each
    // second and wrap from state 2 back to 0.
    queue.advance(1.0);
    EXPECT_TRUE(loading->statusVisible());
    EXPECT_EQ(loading->dotState, 2);
    queue.advance(1.0);
    EXPECT_EQ(loading->dotState, 0) << "the dots go round";
    EXPECT_EQ(loading->statusText(), "Finalizing   •  •  •  ");

    // Advances to an absolute virtual time of 200 s, far past the plan, to show that finalizing
    // waits for the answer for as long as it takes.
    queue.advance(200 - queue.now());
    ai.answer(0, answerPicture());
    queue.advance(0.01);
    EXPECT_TRUE(log.contains("✅ Final bar + API ready. Navigating."));
    // Index 21 means every bar is lit, and this only happens once the late answer is in.
    EXPECT_EQ(loading->currentProgressIndex, 21);
    EXPECT_NE(top<FilterVC>(), nullptr);
    EXPECT_EQ(ai.consumed, 1);
}

TEST_F(LoadingVCTest, ARefusalShowsThePopUpAndClosesTheScreenAfterIt)
{
    LogCapture log;
    // A default QuotaResult with the tooSoon reason refuses the call. The pop-up then uses the
    // texts of code 4 from the pop-up test.
    ai.quota = QuotaResult{};
    ai.quota.message = QStringLiteral("Please wait at least 60 seconds between calls.");
    ai.quota.blockReason = QuotaBlockReason::tooSoon;
    QPointer<LoadingVC> loading = open();
    EXPECT_TRUE(log.contains("❌ Blocked: Please wait at least 60 seconds between calls."));
    EXPECT_TRUE(ai.edits.empty());
    // The pop-up is absent at 0.49 s and present at 0.51 s, so it is shown about half a second
    // after the refusal.
    queue.advance(0.49);
    EXPECT_EQ(top<LimitPopupVC>(), nullptr);
    queue.advance(0.02);
    auto* popup = top<LimitPopupVC>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText(), "Image Limit Reached");

    popup->btnOk();
    // 0.3 s of fade: gone. Then 0.6 s.
    queue.advance(0.3 + 0.59);
    EXPECT_EQ(rootStack()->topViewController(), loading.data());
    // The screen is still on top 0.89 s after the tap and gone by 0.91 s, which is 0.3 s of fade
    // plus 0.6 s.
    queue.advance(0.02);
    EXPECT_NE(rootStack()->topViewController(), loading.data());
    EXPECT_NE(top<ListMainVC>(), nullptr);
    EXPECT_EQ(ai.consumed, 0);
}

TEST_F(LoadingVCTest, CancellingStopsTheUploadAndClosesQuietly)
{
    LogCapture log;
    QPointer<LoadingVC> loading = open();
    queue.advance(5);
    loading->btnCancel();
    EXPECT_TRUE(log.contains("🛑 Cancelling image edit task"));
    ASSERT_TRUE(ai.edits[0]->cancelled);
    queue.advance(3);
    EXPECT_EQ(top<AlertVC>(), nullptr) << "the user's own cancel is no error";
    EXPECT_EQ(rootStack()->topViewController(), rootStack()->rootViewController());
    EXPECT_EQ(ai.consumed, 0);
}

TEST_F(LoadingVCTest, AServiceErrorPopsTheScreenThenAlerts)
{
    QPointer<LoadingVC> loading = open();
    queue.advance(3);
    ai.fail(0, QStringLiteral("Your request was rejected."));
    queue.advance(0.01);
    // The screen is popped within 0.01 s of the failure, and the alert with the service's own
    // message follows within the next second.
    EXPECT_NE(rootStack()->topViewController(), loading.data());
    queue.advance(1.0);
    ASSERT_NE(top<AlertVC>(), nullptr);
    EXPECT_EQ(top<AlertVC>()->message(), "Your request was rejected.");
}

TEST_F(LoadingVCTest, WithoutAPhotoTheBarsRunOutAndFinalizingWaits)
{
    LogCapture log;
    launchPastOnboarding();
    // No selectedImage is set, so no edit is requested. With a fraction of 0.0 the bars run out by
    // 61 s, and the screen stays on top showing finalizing.
    auto* loading = new LoadingVC(*app);
    loading->selectedEffect = item("Toon");
    loading->randomFraction = [] { return 0.0; };
    rootStack()->pushViewController(loading, false);
    queue.advance(61);
    EXPECT_TRUE(log.contains("❌ Selected Image Not Found"));
    EXPECT_TRUE(ai.edits.empty());
    EXPECT_TRUE(loading->statusVisible());
    EXPECT_EQ(top<LoadingVC>(), loading);
}

TEST_F(LoadingVCTest, FromTheCarouselThePictureGoesBackExactlyOnce)
{
    LogCapture log;
    launchPastOnboarding();
    auto* carousel = openCarousel("Neon Portrait", testPhoto());
    // Waits for the carousel to centre its opening style before a cell is tapped.
    queue.advance(1.2);
    carousel->tapCell(1);
    queue.advance(0.3);
    ASSERT_EQ(carousel->selectedEffect->name, "Oil Painting");
    // With no cached picture for the newly selected style, applying it opens a processing screen
    // marked fromFilterPage.
    carousel->btnApplyFilter();
    EXPECT_TRUE(log.contains("📸 No image found in memory. Making API call."));
    auto* loading = top<LoadingVC>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->fromFilterPage);
    // Set before the queue turns, since the first test sees the plan logged only after that turn.
    loading->randomFraction = [] { return 0.5; };
    queue.advance(0);
    ASSERT_EQ(ai.edits.size(), 1u);
    EXPECT_EQ(ai.edits[0]->prompt, "oil");
    EXPECT_EQ(ai.edits[0]->image.pixelSize(), QSize(240, 320)) << "the unstyled photo is sent";

    queue.advance(20);
    QImage oil(32, 32, QImage::Format_ARGB32);
    oil.fill(Qt::yellow);
    ai.answer(0, EffectImage(oil));
    // The answer returns to the same carousel instance rather than pushing a new one. It is cached
    // under "Featured_Oil Painting", and that cache line is logged exactly once.
    queue.advance(1);
    EXPECT_EQ(top<FilterVC>(), carousel);
    EXPECT_EQ(log.lines().count("✅ Cached generated image for key: Featured_Oil Painting"), 1);
    EXPECT_EQ(carousel->effectedPhoto->pixelSize(), QSize(32, 32));
    EXPECT_TRUE(carousel->generatedImages.contains("Featured_Oil Painting"));
    EXPECT_EQ(ai.consumed, 1);
}

TEST_F(LoadingVCTest, WithoutAKeyNeitherOpenerAsksTheServiceAndSettingsIsOneTapAway)
{
    launchPastOnboarding();
    // With keySet false, both the photo source and the carousel stop at an alert. Neither sends an
    // edit nor spends a credit.
    ai.keySet = false;
    auto* photos = openPhotoSource("Toon");
    photos->didSelectPhoto(testPhoto());
    queue.advance(1.1);
    auto* alert = top<AlertVC>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "No image-edit key");
    EXPECT_TRUE(alert->message().contains("OPENAI_API_KEY"));
    EXPECT_EQ(rootStack()->topViewController(), photos) << "no processing screen";
    alert->tapCancel();
    queue.advance(1);

    auto* carousel = openCarousel("Neon Portrait", testPhoto());
    queue.advance(1.2);
    carousel->tapCell(1);
    queue.advance(0.3);
    carousel->btnApplyFilter();
    alert = top<AlertVC>();
    ASSERT_NE(alert, nullptr);
    // The carousel's alert offers a Settings button, and one tap on it brings up GeneralVC.
    EXPECT_EQ(alert->buttonTitle(), "Settings");
    alert->tapButton();
    queue.advance(1);
    EXPECT_NE(top<GeneralVC>(), nullptr);
    EXPECT_TRUE(ai.edits.empty());
    EXPECT_EQ(ai.consumed, 0);
}
