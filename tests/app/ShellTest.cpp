// Launch order, root switching, navigation and the shared screen rules.
#include "tests/app/AppTestFixture.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/QuickActions.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/OnboardingVC.h"
#include "app/screens/PlaceholderVC.h"
#include "platform/Log.h"

using namespace gurnbox;
using namespace gurnbox::testing;

using ShellTest = AppFixture;

// The launch steps are compared as one exact ordered list, so adding, dropping or reordering a
// step fails here. resetRootScreen comes before styleCatalog, which is the "root before the
// catalogue" this test is named for. heavySteps is a separate record that holds only five of those
// steps, in their own order.
TEST_F(ShellTest, LaunchRunsItsStepsInOrderAndInstallsTheRootBeforeTheCatalogue)
{
    EXPECT_TRUE(app->didFinishLaunching());
    EXPECT_EQ(app->launchSteps(), (QStringList{"idleTimer", "cloudServices", "barButtonAppearance", "keyboardAvoidance",
                                               "notificationDelegate", "resetRootScreen", "remoteConfig",
                                               "styleCatalog", "displayLists", "userRecord"}));
    EXPECT_EQ(app->heavySteps, (QStringList{"cloud", "remoteConfig", "catalog", "lists", "userRecord"}));
    EXPECT_NE(window.rootViewController(), nullptr);
}

TEST_F(ShellTest, FirstLaunchShowsOnboardingAndItsButtonLeadsToTheMainScreenForGood)
{
    launch();
    auto* onboarding = rootScreen<OnboardingVC>();
    ASSERT_NE(onboarding, nullptr);
    // The tap count is read before the button, so the check below proves that btnNext adds exactly
    // one haptic tap.
    const int taps = app->haptics().taps();

    // A QPointer turns null when the old root object is destroyed, so the test can see the release
    // without keeping a dangling pointer.
    QPointer<ParentViewController> oldRoot = window.rootViewController();
    onboarding->btnNext();
    EXPECT_EQ(app->haptics().taps(), taps + 1);
    EXPECT_EQ(preferences->boolValue("isOnBoardingScreenAppeared"), true);
    // The flag is on disk, not only in memory.
    EXPECT_EQ(PreferencesStore(preferences->filePath()).boolValue("isOnBoardingScreenAppeared"), true);
    ASSERT_NE(rootScreen<ListMainVC>(), nullptr);
    // One second of the fake queue is more than the 0.3 s dissolve. Objects queued with
    // deleteLater are destroyed only when DeferredDelete events are delivered, so those events are
    // flushed here by hand before the old root is checked.
    queue.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldRoot.isNull()) << "the onboarding stack is released after the dissolve";

    // A later launch goes straight to the main screen.
    app->resetRootScreen();
    EXPECT_NE(rootScreen<ListMainVC>(), nullptr);
}

TEST_F(ShellTest, RootReplacementDissolvesForThreeTenthsThenRunsTheCompletion)
{
    launchPastOnboarding();
    bool done = false;
    auto* next = new NavigationController(*app, new PlaceholderVC(*app, "PhotosVC", "A", "B"));
    app->replaceRootViewController(next, [&] { done = true; });
    EXPECT_EQ(window.rootViewController(), next);
    // The window keeps the length of the transition. The two advances straddle it: at 0.29 s the
    // completion has not run, and at 0.31 s it has.
    EXPECT_DOUBLE_EQ(window.rootTransitionSeconds(), 0.3);
    queue.advance(0.29);
    EXPECT_FALSE(done);
    queue.advance(0.02);
    EXPECT_TRUE(done);
}

TEST_F(ShellTest, WithoutAWindowRootReplacementDoesNothing)
{
    // With no window, the replacement is dropped entirely: the screen is not made root, and the
    // completion does not run even after a full second.
    app->setWindow(nullptr);
    bool done = false;
    QPointer<ParentViewController> screen = new PlaceholderVC(*app, "PhotosVC", "A", "B");
    app->replaceRootViewController(screen, [&] { done = true; });
    queue.advance(1);
    EXPECT_FALSE(done);
    EXPECT_EQ(window.rootViewController(), nullptr);
}

TEST_F(ShellTest, TopMostScreenFollowsStackThenPresentations)
{
    launchPastOnboarding();
    auto* stack = rootStack();
    auto* main = rootScreen<ListMainVC>();
    // topMostScreen takes the top of the stack and then follows presentations to the last one, so
    // a screen presented over a presented screen wins.
    EXPECT_EQ(topMostScreen(stack), main);

    auto* pushed = new PlaceholderVC(*app, "PhotosVC", "A", "B");
    stack->pushViewController(pushed, true);
    EXPECT_EQ(topMostScreen(stack), pushed);

    auto* presented = new PlaceholderVC(*app, "HoldUpVC", "C", "D");
    pushed->present(presented, true);
    auto* overPresented = new PlaceholderVC(*app, "AlertVC", "E", "F");
    presented->present(overPresented, true);
    EXPECT_EQ(topMostScreen(stack), overPresented);
    EXPECT_EQ(window.presentedScreens().size(), 2);

    // Dismissing the top presentation moves topMostScreen back to the screen under it, not down to
    // the pushed screen.
    overPresented->dismiss(false);
    EXPECT_EQ(topMostScreen(stack), presented);
}

TEST_F(ShellTest, DelayedSelfPopsNeverTakeAnotherScreenWithThem)
{
    launchPastOnboarding();
    auto* stack = rootStack();
    auto* grid = new PlaceholderVC(*app, "CategoryVC", "A", "B");
    auto* save = new PlaceholderVC(*app, "PhotoSaveVC", "C", "D");
    stack->pushViewController(grid, false);
    stack->pushViewController(save, false);
    // Both leave at once, in either order: the stack ends on its root.
    stack->popScreen(grid, true);
    stack->popScreen(save, true);
    EXPECT_EQ(stack->viewControllers().size(), 1);
    // Popping the root is ignored, so the stack never becomes empty.
    stack->popScreen(stack->rootViewController(), true);
    EXPECT_EQ(stack->viewControllers().size(), 1) << "the root stays";
}

TEST_F(ShellTest, LeavingTheAppLeavesExactlyOneDeleteQuickActionWhichPresentsFeedbackOnTop)
{
    launchPastOnboarding();
    // Resigning twice checks that a repeated resign replaces the quick action rather than adding a
    // second one.
    app->applicationWillResignActive();
    app->applicationWillResignActive();
    ASSERT_EQ(QuickActions::shared().items().size(), 1);
    EXPECT_EQ(QuickActions::shared().items().first().type, "delete_app");
    EXPECT_EQ(QuickActions::shared().items().first().iconType, 11);

    auto* pushed = new PlaceholderVC(*app, "PhotosVC", "A", "B");
    rootStack()->pushViewController(pushed, false);
    bool handled = false;
    // The delete action presents HoldUpVC on the topmost screen, here the pushed one, and reports
    // true through its callback.
    app->performQuickAction("delete_app", [&](bool ok) { handled = ok; });
    EXPECT_TRUE(handled);
    ASSERT_NE(pushed->presentedViewController(), nullptr);
    EXPECT_EQ(pushed->presentedViewController()->screenName(), "HoldUpVC");

    bool other = false;
    // An action type the app does not know still reports true.
    app->performQuickAction("something_else", [&](bool ok) { other = ok; });
    EXPECT_TRUE(other);
}

TEST_F(ShellTest, HeaderBarsStartLowerOnPhonesWithANotch)
{
    const struct {
        const char* device;
        double top;
    } cases[] = {{"568", 20}, {"667", 20}, {"736", 20}, {"812", 54}, {"844", 54}, {"896", 54}, {"pad", 20}};
    for (const auto& c : cases) {
        // The profile is set before each screen loads its view, because the constraint is read
        // when the view is built.
        DeviceValues::setProfile(*DeviceProfile::named(c.device));
        PlaceholderVC screen(*app, "PhotosVC", "A", "B");
        screen.loadViewIfNeeded();
        EXPECT_EQ(screen.cnTopOfNavBar(), c.top) << c.device;
    }
}

TEST_F(ShellTest, OnboardingButtonSitsLowerOnSixSixtySevenPointScreens)
{
    DeviceValues::setProfile(*DeviceProfile::named("667"));
    OnboardingVC small(*app);
    small.loadViewIfNeeded();
    // At the 667 profile the bottom constraint is exactly 24. The taller profile is only checked
    // to differ from that.
    EXPECT_EQ(small.cnBottomOfNext(), 24);
    DeviceValues::setProfile(*DeviceProfile::named("844"));
    OnboardingVC tall(*app);
    tall.loadViewIfNeeded();
    EXPECT_NE(tall.cnBottomOfNext(), 24);
}

TEST_F(ShellTest, StyledNavigationBarShowsOnlyInsideAStack)
{
    PlaceholderVC loose(*app, "PhotosVC", "Loose", "B");
    loose.loadViewIfNeeded();
    // Outside a navigation stack the screen's title stays empty, even though "Loose" was passed
    // in.
    EXPECT_EQ(loose.title(), "") << "no stack, no bar";

    launchPastOnboarding();
    auto* pushed = new PlaceholderVC(*app, "PhotosVC", "Toon", "B");
    rootStack()->pushViewController(pushed, false);
    EXPECT_EQ(pushed->title(), "Toon");
    EXPECT_FALSE(rootStack()->navigationBarHidden());
    rootStack()->popViewController(false);
    EXPECT_TRUE(rootStack()->navigationBarHidden()) << "the main screen hides the bar again";
}
