// The quota pop-up's texts and its closing callback.
#include "tests/app/AppTestFixture.h"

#include "app/screens/LimitPopupVC.h"
#include "app/screens/PlaceholderVC.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {
// Listener records the virtual clock's time for each limitPopupClosed call, so a test can check
// both how many calls arrived and when. It is a QObject as well, and the tests pass the same
// object as both arguments of setDelegate.
struct Listener : QObject, LimitPopupDelegate {
    QList<double> closedAt;
    MainQueue* queue = nullptr;
    // queue is dereferenced here, so it must be set before the pop-up can close.
    void limitPopupClosed() override { closedAt << queue->now(); }
};
} // namespace

using LimitPopupTest = AppFixture;

// Each case builds a pop-up from its code alone, with no presenter. Codes 1 to 4 each have their
// own title and description, while 0 and 9 expect both texts to be empty.
TEST_F(LimitPopupTest, TextsFollowTheErrorCode)
{
    const struct {
        int code;
        QString title;
        QString description;
    } cases[] = {
        {1, "User not found", "User not found on firebase. Please re-install the app and try again."},
        {2, "Could not verify server time.", "Could not verify firebase server time. Please try again after sometime."},
        {3, "Too Many Requests",
         "You’ve reached your limit of 20 images per day. Please wait for a day and try again."},
        {4, "Image Limit Reached",
         "You've reached the maximum number of images allowed at this moment. Please try again later"},
        {0, "", ""}, // the layout's own texts stay
        {9, "", ""},
    };
    for (const auto& c : cases) {
        // The pop-up lives on the stack, so each one is destroyed before the next case is built.
        LimitPopupVC popup(*app, c.code);
        EXPECT_EQ(popup.titleText(), c.title) << c.code;
        EXPECT_EQ(popup.descriptionText(), c.description) << c.code;
    }
}

TEST_F(LimitPopupTest, OkTellsTheDelegateHalfASecondAfterTheDismissalHasFinished)
{
    launchPastOnboarding();
    auto* presenter = new PlaceholderVC(*app, "LoadingVC", "A", "B");
    rootStack()->pushViewController(presenter, false);
    Listener listener;
    listener.queue = &queue;
    auto* popup = new LimitPopupVC(*app, 3);
    popup->setDelegate(&listener, &listener);
    presenter->present(popup, true);
    // One second of virtual time lets the animated presentation finish before the tap.
    queue.advance(1);

    const double tapped = queue.now();
    popup->btnOk();
    // Dismissal starts at once, because the presenter drops the pop-up inside btnOk, but the
    // delegate is only told later.
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    queue.advance(5);
    ASSERT_EQ(listener.closedAt.size(), 1);
    // 0.3 s of fade, then 0.5 s.
    EXPECT_NEAR(listener.closedAt[0] - tapped, 0.8, 1e-9);
}

// The listener is destroyed 0.4 s after the tap, which is earlier than the 0.8 s delay measured in
// the test above. The test passes only if the pending close callback is never delivered to the
// freed object.
TEST_F(LimitPopupTest, AGoneDelegateIsNotCalled)
{
    launchPastOnboarding();
    auto* presenter = new PlaceholderVC(*app, "LoadingVC", "A", "B");
    rootStack()->pushViewController(presenter, false);
    auto listener = std::make_unique<Listener>();
    listener->queue = &queue;
    auto* popup = new LimitPopupVC(*app, 4);
    popup->setDelegate(listener.get(), listener.get());
    presenter->present(popup, false);
    popup->btnOk();
    queue.advance(0.4);
    listener.reset();
    queue.advance(2); // would crash if the callback ran
    SUCCEED();
}
