/*
 * Exercises the save screen's controller against a real store in a temporary folder. It covers
 * turning a rendered result into a JPEG file plus a library record, storing a fresh result once
 * after a delay on a virtual main queue, and deleting behind a confirmation that pops the screen a
 * second later. The fixture's catalogue puts "Shared" in both categories, so the category lookup
 * by style name can be tested. Ids and file names come from the fixture clock, and each case bumps
 * `seconds`.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "library/PhotoSaveController.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "styling/catalog/StyleCatalog.h"
#include "tests/library/LibraryFixture.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

class PhotoSaveControllerTest : public test::LibraryFixture {
protected:
    StyleCatalog catalog;
    // A virtual clock runs delayed work only when `advance` is called, so timing checks are exact.
    MainQueue queue{MainQueue::Clock::Virtual};
    EffectImage result{test::gradientImage(40, 30)};
    // Finds a style's category by name alone, through the catalogue loaded in SetUp.
    PhotoSaveController::CategoryOfStyle categoryOf = [this](const QString& name) {
        return catalog.categoryOfItem(name);
    };

    void SetUp() override
    {
        LibraryFixture::SetUp();
        catalog.loadFromJson(R"({
            "Cartoon": [{"name": "Pixar", "gpt_prompt": "make it 3D"}, {"name": "Shared", "gpt_prompt": "a"}],
            "Retro": [{"name": "Shared", "gpt_prompt": "b"}, {"name": "Disco", "gpt_prompt": "70s"}]
        })");
        // Stops the test early if the catalogue JSON did not load.
        ASSERT_EQ(catalog.arrAllAffirmations.size(), 2u);
    }

    // As the result carousel opens the screen.
    std::unique_ptr<PhotoSaveController> freshResult(CategoryItemPtr style)
    {
        auto controller = std::make_unique<PhotoSaveController>(store, categoryOf, clock);
        controller->selectedEffect = std::move(style);
        controller->isFromListingPage = false;
        return controller;
    }
};

} // namespace

TEST_F(PhotoSaveControllerTest, StoresTheResultUnderItsCategory)
{
    struct Case {
        const char* what;
        CategoryItemPtr style;
        QString category, name, prompt, file;
    };
    // File names are `<seconds>_<style name>.jpg`, e.g. `1700000000_Pixar.jpg`. "Shared" resolves
    // to Cartoon, the first category listing that name, even though its prompt "b" is Retro's.
    // "pixar" matches nothing, so the category is "", not absent. With no style, name and prompt
    // are "" and the file is `1700000003_.jpg`.
    const Case cases[] = {
        {"catalogue style", std::make_shared<CategoryItem>("Pixar", "make it 3D"), "Cartoon", "Pixar", "make it 3D",
         "1700000000_Pixar.jpg"},
        {"in two categories: the earlier one", std::make_shared<CategoryItem>("Shared", "b"), "Cartoon", "Shared", "b",
         "1700000001_Shared.jpg"},
        {"names match exactly", std::make_shared<CategoryItem>("pixar", ""), "", "pixar", "", "1700000002_pixar.jpg"},
        {"no style", nullptr, "", "", "", "1700000003_.jpg"},
    };
    QList<PhotoModel> expectedList;
    for (const auto& c : cases) {
        auto controller = freshResult(c.style);
        const auto record = controller->addResultToLibrary(result);
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->id, seconds) << c.what;
        EXPECT_EQ(record->category, c.category) << c.what << ": present even when empty";
        EXPECT_EQ(record->name, c.name) << c.what;
        EXPECT_EQ(record->gptPrompt, c.prompt) << c.what;
        EXPECT_EQ(record->image, c.file) << c.what;
        EXPECT_EQ(controller->photoModel, *record) << c.what;
        // The stored picture must be the result encoded as JPEG at quality 0.9.
        EXPECT_EQ(readFile(document(c.file)), result.encoded("jpg", 0.9)) << c.what;
        // Prepended because the store lists newest records first.
        expectedList.prepend(*record);
        ++seconds;
    }
    EXPECT_EQ(store.loadSavedPhotos(), expectedList);
}

TEST_F(PhotoSaveControllerTest, SameSecondResultsShareAnIdButNotAPicture)
{
    // Both controllers run in the same second, so only the file names can tell the records apart.
    auto first = freshResult(std::make_shared<CategoryItem>("Disco", "70s"));
    auto second = freshResult(std::make_shared<CategoryItem>("Disco", "70s"));
    const auto a = first->addResultToLibrary(result);
    const auto b = second->addResultToLibrary(EffectImage(test::solidImage(40, 30, Qt::green)));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->id, b->id);
    EXPECT_NE(a->image, b->image);
    EXPECT_EQ(store.loadSavedPhotos(), (QList<PhotoModel>{*b, *a}));
    EXPECT_EQ(readFile(document(*a->image)), result.encoded("jpg", 0.9));
}

TEST_F(PhotoSaveControllerTest, NoRecordWhenThePictureCannotBeWritten)
{
    // A plain file where the image folder should be makes the picture write fail.
    writeFile(dir.filePath("blocked"), "a file, not a folder");
    // Shares the fixture's preferences, so an empty list below shows that no record was added.
    SavedPhotoStore blockedStore(*preferences, ImageFileStore(dir.filePath("blocked"), clock));
    PhotoSaveController controller(blockedStore, categoryOf, clock);
    controller.selectedEffect = std::make_shared<CategoryItem>("Pixar", "make it 3D");
    controller.isFromListingPage = false;

    LogCapture log;
    EXPECT_FALSE(controller.addResultToLibrary(result));
    EXPECT_TRUE(log.containsPrefix("Error saving image: "));
    EXPECT_FALSE(controller.photoModel);
    EXPECT_TRUE(blockedStore.loadSavedPhotos().isEmpty());

    // The delete confirmation then does nothing and the screen stays.
    bool popped = false;
    // With no stored record there is nothing to delete: it returns false and schedules no pop.
    EXPECT_FALSE(controller.confirmDelete(queue, [&] { popped = true; }));
    queue.advance(5);
    EXPECT_FALSE(popped);
}

TEST_F(PhotoSaveControllerTest, FreshResultIsStoredOnceHalfASecondAfterOpening)
{
    auto controller = freshResult(std::make_shared<CategoryItem>("Pixar", "make it 3D"));
    int rendered = 0;
    controller->scheduleAutoStore(queue, [&](auto done) {
        ++rendered;
        done(result);
    });
    // Storing is due at 0.5 s: nothing at 0.49 s, one render and one record once the extra 0.01 s
    // reaches 0.5 s.
    queue.advance(0.49);
    EXPECT_TRUE(store.loadSavedPhotos().isEmpty());
    queue.advance(0.01);
    EXPECT_EQ(rendered, 1);
    ASSERT_EQ(store.loadSavedPhotos().size(), 1);
    // Waiting longer must not render or store a second time.
    queue.advance(10);
    EXPECT_EQ(store.loadSavedPhotos().size(), 1);

    // Reopened from the library: shown, never stored again.
    PhotoSaveController reopened(store, categoryOf, clock);
    // A screen that already has a record only shows it and never stores it again.
    reopened.photoModel = store.loadSavedPhotos().front();
    reopened.scheduleAutoStore(queue, [&](auto done) { done(result); });
    queue.advance(1);
    EXPECT_EQ(store.loadSavedPhotos().size(), 1);
}

TEST_F(PhotoSaveControllerTest, DeletingBeforeTheStoreDeletesNothing)
{
    auto controller = freshResult(std::make_shared<CategoryItem>("Pixar", "make it 3D"));
    controller->scheduleAutoStore(queue, [&](auto done) { done(result); });
    bool popped = false;
    // At 0.2 s nothing is stored yet, so the confirmation finds no record and does nothing.
    queue.advance(0.2);
    EXPECT_FALSE(controller->confirmDelete(queue, [&] { popped = true; }));
    queue.advance(2);
    EXPECT_FALSE(popped);
    EXPECT_EQ(store.loadSavedPhotos().size(), 1) << "the record is still added afterwards";
}

TEST_F(PhotoSaveControllerTest, ConfirmedDeleteRemovesEverythingThenLeavesAfterOneSecond)
{
    auto controller = freshResult(std::make_shared<CategoryItem>("Pixar", "make it 3D"));
    controller->scheduleAutoStore(queue, [&](auto done) { done(result); });
    // Reaches the 0.5 s store so `photoModel` is set before the delete.
    queue.advance(0.5);
    ASSERT_TRUE(controller->photoModel);
    const PhotoModel stored = *controller->photoModel;

    QList<PhotoModel> announced;
    QObject owner;
    // Collects every record posted as updated, to check the delete announces exactly the stored
    // one.
    NotificationCenter::shared().addObserver(SavedPhotoStore::updatedNotification, &owner,
                                             [&](const QVariant& o) { announced.append(o.value<PhotoModel>()); });
    bool popped = false;
    // The record, its file and the notification all happen within the call; only the pop waits.
    EXPECT_TRUE(controller->confirmDelete(queue, [&] { popped = true; }));
    EXPECT_TRUE(store.loadSavedPhotos().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(document(*stored.image)));
    EXPECT_EQ(announced, QList<PhotoModel>{stored});
    // The pop runs at exactly 1 s: not at 0.99 s, but after another 0.01 s.
    queue.advance(0.99);
    EXPECT_FALSE(popped);
    queue.advance(0.01);
    EXPECT_TRUE(popped);
}
