// What the app says on its console, in the real window drawn offscreen: the
// launch line once, and no layout warnings when settings rows are tapped.
#include <thread>

#include "app/screens/GeneralVC.h"
#include "app/screens/ProfileVC.h"
#include "app/tour/QmlWarningWatch.h"
#include "platform/Log.h"
#include "tests/app/EndToEndFixture.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

class AppConsoleTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        preferences->setBool("isOnBoardingScreenAppeared", true);
        preferences->setBool("isAgreeCloudPhotoProcessing", true);
    }
};

} // namespace

TEST_F(AppConsoleTest, LaunchFirstFrameIsSaidOnceWhicheverThreadSwapsTheFrames)
{
    LogCapture log;
    host = std::make_unique<AppHost>(std::make_unique<TestAppDelegate>(services()), DeviceProfile::defaultPhone());
    ASSERT_TRUE(host->launch());
    // A threaded render loop swaps frames on a thread of its own, so several
    // may be queued before the main thread hears of the first.
    std::thread renderer([window = host->window()] {
        for (int i = 0; i < 3; ++i)
            emit window->frameSwapped();
    });
    renderer.join();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host->window()));
    QTest::qWait(300);
    EXPECT_EQ(log.lines().count("Launch first frame"), 1) << log.lines().join('\n').toStdString();
}

TEST_F(AppConsoleTest, SettingsRowsPassTheirTagsWithoutLayoutWarnings)
{
    start();
    QmlWarningWatch watch;
    tap(waitForName("btnSetting"));
    ASSERT_NE(waitForScreen<ProfileVC>(), nullptr);
    QTest::qWait(600); // the push slide settles
    tap(waitForName("lblGeneral"));
    ASSERT_NE(waitForScreen<GeneralVC>(), nullptr) << "row 1 opens the general settings";
    // (The test catalogue's styles have no pictures: those warnings are not ours to judge here.)
    EXPECT_TRUE(watch.warnings().filter("is not declared").isEmpty()) << watch.warnings().join('\n').toStdString();
}
