// The rating prompt's two counters and the desktop's rating sheet.
#include "app/StoreReview.h"
#include "app/screens/StoreReviewVC.h"
#include "tests/app/AppTestFixture.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

// The counter's stored value before, whether the sheet is asked for, and
// the value after.
struct CounterCase {
    // When this is empty, the key is removed before the run, so the counter starts from an absent
    // value.
    std::optional<qint64> stored;
    bool prompts;
    qint64 next;
};

class StoreReviewTest : public AppFixture {
protected:
    // Each test starts past onboarding with the window active, because the sheet shows only in the
    // active window.
    void SetUp() override
    {
        AppFixture::SetUp();
        launchPastOnboarding();
        window.setActive(true);
    }
    // Runs the counter once from each case's stored value (none: absent):
    // is the sheet asked for, and what is stored afterwards.
    template <size_t N>
    void check(const QString& key, void (StoreReview::*counter)(), const CounterCase (&cases)[N])
    {
        for (const auto& c : cases) {
            if (c.stored)
                preferences->setInt(key, *c.stored);
            else
                preferences->remove(key);
            // Whether a prompt happened is judged by the request count rising, not by looking for
            // the sheet alone.
            const int before = app->storeReview().requests();
            (app->storeReview().*counter)();
            // advance(0) runs the work queued with no delay, so the sheet can appear. It is then
            // dismissed so the next case starts without one, since a second sheet would not be
            // requested while one is up.
            queue.advance(0);
            if (auto* sheet = qobject_cast<StoreReviewVC*>(topMostScreen(window.rootViewController())))
                sheet->dismiss(false);
            queue.advance(1);
            // -1 labels the case whose stored value was absent.
            EXPECT_EQ(app->storeReview().requests() > before, c.prompts) << c.stored.value_or(-1);
            EXPECT_EQ(preferences->intValue(key).value_or(-1), c.next) << c.stored.value_or(-1);
        }
    }
};

} // namespace

TEST_F(StoreReviewTest, CapturesPromptOnTheFirstFourthSeventhTenthAndThirteenth)
{
    // Stored n always becomes n + 1, and a prompt comes when the new count is 1, 4, 7, 10 or 13.
    // For example, 3 becomes 4 and prompts, while 13 becomes 14 and 40 becomes 41 without
    // prompting.
    const CounterCase cases[] = {
        {std::nullopt, true, 1}, {1, false, 2},  {2, false, 3},   {3, true, 4},    {4, false, 5}, {6, true, 7},
        {9, true, 10},           {12, true, 13}, {13, false, 14}, {40, false, 41},
    };
    check(StoreReview::captureCountKey, &StoreReview::ratingAfterCapture, cases);
}

TEST_F(StoreReviewTest, ResultScreensPromptOnTheFirstThirdAndFifth)
{
    // A new count of 1, 3 or 5 prompts: 2 becomes 3 and prompts, but 5 becomes 6 and 9 becomes 10
    // with no prompt.
    const CounterCase cases[] = {
        {std::nullopt, true, 1}, {1, false, 2},  {2, true, 3}, {3, false, 4}, {4, true, 5},
        {5, false, 6},           {9, false, 10},
    };
    check(StoreReview::resultCountKey, &StoreReview::ratingOnResults, cases);
    // A value that is not a number counts as absent.
    preferences->setString(StoreReview::resultCountKey, "many");
    app->storeReview().ratingOnResults();
    queue.advance(0);
    EXPECT_NE(qobject_cast<StoreReviewVC*>(topMostScreen(window.rootViewController())), nullptr);
    EXPECT_EQ(preferences->intValue(StoreReview::resultCountKey), 1);
}

TEST_F(StoreReviewTest, TheSheetShowsOnlyInTheActiveWindowAndOpensTheStorePage)
{
    window.setActive(false);
    app->storeReview().requestStoreReview();
    EXPECT_EQ(qobject_cast<StoreReviewVC*>(topMostScreen(window.rootViewController())), nullptr);

    window.setActive(true);
    app->storeReview().requestStoreReview();
    auto* sheet = qobject_cast<StoreReviewVC*>(topMostScreen(window.rootViewController()));
    ASSERT_NE(sheet, nullptr);
    app->storeReview().requestStoreReview();
    // The second request, made while the sheet is still shown, is not counted.
    EXPECT_EQ(app->storeReview().requests(), 1) << "one sheet at a time";

    QList<QUrl> opened;
    sheet->openUrl = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    // setStars clamps the value, so 9 is stored as 5.
    sheet->setStars(9);
    EXPECT_EQ(sheet->stars(), 5);
    // The openUrl hook stands between the sheet and the system, so the test can record the one
    // http(s) store link. The sheet is gone after the queue advances.
    sheet->btnRate();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().scheme().startsWith("http"));
    queue.advance(1);
    EXPECT_EQ(qobject_cast<StoreReviewVC*>(topMostScreen(window.rootViewController())), nullptr);
}
