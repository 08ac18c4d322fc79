// The booth on the virtual clock and the file-backed camera: its first
// load, one live distortion at a time, the shutter through a fresh instance,
// colour effects on the unfiltered still, library photos, discard, saving,
// the camera-access alert, the countdown, the keyboard, the preview grid,
// and "Follow faces".
#include <QDir>
#include <QFile>
#include <QLineF>
#include <QSignalSpy>
#include <QTest>

#include "app/Localization.h"
#include "app/PictureDrop.h"
#include "app/StoreReview.h"
#include "app/screens/AlertVC.h"
#include "app/screens/HomeVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "capture/EffectPerFace.h"
#include "capture/FileCamera.h"
#include "capture/LiveFaceFollowing.h"
#include "capture/StillCamera.h"
#include "capture/recording/BurstSheet.h"
#include "effects/engine/EffectClasses.h"
#include "effects/gpu/FilterRegistry.h"
#include "faces/FaceFinder.h"
#include "platform/PreferenceKeys.h"
#include "tests/app/AppTestFixture.h"
#include "tests/app/BoothLists.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::testing;
using test::CameraMedia;

namespace {

// Booth tests register every effect and pass onboarding. The default camera backend plays back the
// media's picture file.
class HomeVCTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        registerAllEffects();
        launchPastOnboarding();
        // The backend lives as long as the test, and any booth opened without its own backend uses
        // it.
        backend = std::make_unique<FileCameraBackend>(media.picture());
    }
    void TearDown() override
    {
        // The booth's cameras refer to this test's camera backend.
        delete opened.data();
        AppFixture::TearDown();
    }

    HomeVC* openBooth(int distortionCount = 3, CameraBackend* cameras = nullptr)
    {
        // The display lists are replaced before the booth is built, so it reads distortionCount
        // distortion entries and the colour effects.
        app->displayLists()->arrDistortion = distortions(distortionCount);
        app->displayLists()->arrEffect = colourEffects();
        return showBooth(cameras);
    }
    // The booth over whatever lists the app has now.
    HomeVC* showBooth(CameraBackend* cameras = nullptr)
    {
        // Without a backend argument the booth uses the file camera kept by the test.
        auto* booth = new HomeVC(*app, cameras ? *cameras : *backend);
        // The booth's clock reads the seconds field, so every time-based file name is fixed, built
        // from 1760000000 here.
        booth->clock = [this] { return seconds; };
        rootStack()->pushViewController(booth, false);
        // advance(0) runs whatever the booth queued while it loaded.
        queue.advance(0);
        // Kept in opened so that TearDown deletes it.
        opened = booth;
        return booth;
    }
    // Until the live preview has shown a frame that left the chain.
    static bool waitForLiveFrames(HomeVC* booth, quint64 more = 1)
    {
        // The count starts from frames already shown, and the wait lasts up to five seconds for
        // more new frames; the result is false on timeout.
        const quint64 start = booth->livePreview()->framesShown();
        return QTest::qWaitFor([&] { return booth->livePreview()->framesShown() >= start + more; }, 5000);
    }
    static quint64 rendered(const gpu::GpuFilterPtr& effect) { return effect->renderedFrames(); }
    // The alert is the topmost screen over the window's root, or null when that screen is not an
    // AlertVC.
    AlertVC* shownAlert() const { return qobject_cast<AlertVC*>(topMostScreen(window.rootViewController())); }
    // Once the camera runs: a still asked of a camera that has not started
    // yet comes back empty.
    bool takeStill(HomeVC* booth)
    {
        // Fails early when the camera shows no live frame in time.
        if (!waitForLiveFrames(booth))
            return false;
        QSignalSpy captured(booth, &HomeVC::stillCaptured);
        booth->btnTakePhoto();
        // True only when stillCaptured fires within five seconds and its first argument is true.
        return captured.wait(5000) && captured.first().first().toBool();
    }

    CameraMedia media;
    std::unique_ptr<FileCameraBackend> backend;
    qint64 seconds = 1760000000;
    QPointer<HomeVC> opened;
};

} // namespace

TEST_F(HomeVCTest, FirstLoadShowsTheFrontCameraLiveThroughNormalEffectWithoutTheFlash)
{
    HomeVC* booth = openBooth();
    ASSERT_TRUE(booth->stillCamera);
    EXPECT_EQ(booth->stillCameraPosition, CameraPosition::Front);
    EXPECT_EQ(booth->stillCamera->cameraPosition(), CameraPosition::Front);
    EXPECT_FALSE(booth->btnFlashVisible());
    EXPECT_EQ(booth->selectedDistortionFilter, "NormalEffect");
    EXPECT_EQ(booth->selectedStripRow(), 0);
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
    EXPECT_TRUE(booth->cameraFilterViewVisible() && booth->btnCameraVisible() && !booth->imgFinalVisible());
    // The default profile gives a navigation bar height of 98.
    EXPECT_EQ(booth->heightOfNavigationBar(), 98) << "the default phone has a notch";
    ASSERT_TRUE(waitForLiveFrames(booth));
    // The front camera's frames reach the effect mirrored, as a mirror shows.
    EXPECT_EQ(test::quadrantCorners(booth->livePreview()->frame()), test::mirroredQuadrants);
}

TEST_F(HomeVCTest, OneLiveDistortionAtATimeAndReTappingTheSelectedOneDoesNothing)
{
    HomeVC* booth = openBooth();
    ASSERT_TRUE(waitForLiveFrames(booth));
    const gpu::GpuFilterPtr first = booth->liveEffect();
    ASSERT_TRUE(first);

    booth->btnSelectFilterAction(0);
    // Row 0 is already selected, so tapping it queues nothing at all.
    EXPECT_EQ(queue.pending(), 0u) << "nothing scheduled for the selected row";
    queue.advance(0);
    EXPECT_EQ(booth->liveEffect(), first);

    // Row 1 creates a new LFFBigNoseEffect instance and moves the camera's target from the first
    // instance to the second.
    booth->btnSelectFilterAction(1);
    queue.advance(0);
    EXPECT_EQ(booth->selectedDistortionFilter, "LFFBigNoseEffect");
    EXPECT_EQ(booth->selectedStripRow(), 1);
    const gpu::GpuFilterPtr second = booth->liveEffect();
    ASSERT_NE(second, first);
    EXPECT_FALSE(booth->stillCamera->isTarget(first->asInput().get()));
    EXPECT_TRUE(booth->stillCamera->isTarget(second->asInput().get()));
    // Two rounds of three frames each: the first instance's rendered count, taken between them,
    // must not change during the second round, while the second instance renders.
    ASSERT_TRUE(waitForLiveFrames(booth, 3));
    const quint64 before = rendered(first);
    ASSERT_TRUE(waitForLiveFrames(booth, 3));
    EXPECT_EQ(rendered(first), before) << "the replaced effect no longer receives frames";
    EXPECT_GT(rendered(second), 0u);

    // A name that resolves to nothing keeps the live effect running.
    booth->arrDistortion()[2].distortion->className = "NoSuchEffect";
    booth->btnSelectFilterAction(2);
    queue.advance(0);
    EXPECT_EQ(booth->liveEffect(), second);
}

TEST_F(HomeVCTest, ABoothOpenedBeforeTheLaunchPreviewsArriveTakesUpTheirSelectionAndLiveInstances)
{
    // At launch the entries are there at once; their selection and live
    // instances come with the last previews.
    auto arriving = distortions(3);
    // lists refers to the app's own list, so the edits below reach what the booth reads.
    auto& lists = app->displayLists()->arrDistortion;
    lists = arriving;
    for (auto& entry : lists) {
        // Clearing isSelected and objEffectFilter reproduces the launch state, so the booth opens
        // with no row selected and reports -1.
        entry.isSelected.reset();
        entry.objEffectFilter.reset();
    }
    app->displayLists()->arrEffect = colourEffects();
    HomeVC* booth = showBooth();
    EXPECT_EQ(booth->selectedStripRow(), -1);

    QSignalSpy strip(booth, &HomeVC::stripChanged);
    for (size_t i = 0; i < lists.size(); ++i) {
        // Both fields are restored from the saved copy and UpdateHome is posted, as when the last
        // previews arrive.
        lists[i].isSelected = arriving[i].isSelected;
        lists[i].objEffectFilter = arriving[i].objEffectFilter;
    }
    notifications.post("UpdateHome");
    EXPECT_FALSE(strip.isEmpty()) << "the strip shows what arrived";
    EXPECT_EQ(booth->selectedStripRow(), 0);
    booth->btnSelectFilterAction(1);
    queue.advance(0);
    EXPECT_EQ(booth->selectedDistortionFilter, "LFFBigNoseEffect");
    EXPECT_TRUE(app->displayLists()->arrDistortion[1].isSelected.value_or(false)) << "the app's own list";

    booth->btnGridClicked();
    // gridOpeningDelay after the grid button, there is one preview for each restored instance,
    // three in all.
    queue.advance(HomeVC::gridOpeningDelay);
    EXPECT_EQ(booth->gridPreviews().size(), 3u) << "a live preview for each arrived instance";
}

TEST_F(HomeVCTest, TheShutterTakesAFullSizeStillAndColourEffectsNeverStack)
{
    // Removing the key restarts the review counter, so one capture reads as 1.
    preferences->remove(StoreReview::captureCountKey);
    HomeVC* booth = openBooth();
    // rotateCamera changes to the back camera.
    booth->stillCamera->rotateCamera(); // the back camera: upright, not mirrored
    booth->btnSelectFilterAction(1);
    queue.advance(0);
    ASSERT_TRUE(waitForLiveFrames(booth));

    ASSERT_TRUE(takeStill(booth));
    EXPECT_EQ(booth->mode(), BoothMode::Taken);
    // collectionType reads 1 once a still is taken; the grid test reads 0 after returning to the
    // camera.
    EXPECT_EQ(booth->collectionType(), 1);
    EXPECT_TRUE(booth->imgFinalVisible() && booth->viewSaveVisible() && booth->btnCrossVisible());
    EXPECT_FALSE(booth->cameraFilterViewVisible() || booth->btnCameraVisible());
    ASSERT_TRUE(booth->filterImage);
    EXPECT_EQ(booth->filterImage->pixelSize(), QSize(CameraMedia::width, CameraMedia::height)) << "full size";
    // imgFinal shows exactly the stored filterImage before any colour effect is chosen.
    EXPECT_EQ(booth->imgFinal()->bitmap(), booth->filterImage->bitmap());
    // The first colour effect shows as selected, the picture is the plain capture.
    EXPECT_EQ(booth->selectedStripRow(), 0);
    EXPECT_EQ(preferences->intValue(StoreReview::captureCountKey), 1) << "the capture is counted";

    // At least three colour effects are needed so that rows 1 and 2 exist.
    ASSERT_GE(booth->arrEffect().size(), 3u);
    const EffectImage plain = *booth->filterImage;
    booth->btnSelectEffectAction(1);
    queue.advance(0);
    booth->btnSelectEffectAction(2);
    queue.advance(0);
    EXPECT_EQ(booth->selectedEffect, booth->arrEffect()[2].effect->name);
    // The expected picture is effect 2 applied directly to the plain capture at its own size. If
    // effects stacked, the shown image would be effect 2 drawn on effect 1's result and would
    // differ.
    const auto expected = FilterEngine::instance().applyEffect(*booth->arrEffect()[2].effect, plain, plain.pixelSize());
    ASSERT_TRUE(expected);
    EXPECT_EQ(booth->imgFinal()->bitmap(), expected->bitmap()) << "B on the unfiltered still, not on A's result";
    // filterImage stays the plain capture after both effect taps.
    EXPECT_EQ(booth->filterImage->bitmap(), plain.bitmap());
}

TEST_F(HomeVCTest, DiscardRebuildsTheCameraWithNormalEffectAndTheFirstEntriesSelected)
{
    HomeVC* booth = openBooth();
    // Row 2 is chosen before the capture so the discard can be seen resetting the selection.
    booth->btnSelectFilterAction(2);
    queue.advance(0);
    ASSERT_TRUE(takeStill(booth));
    const auto oldCamera = booth->stillCamera;
    // btnCross discards the still and builds a camera again; comparing with oldCamera proves it is
    // a new one.
    booth->btnCross();
    queue.advance(0);
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
    EXPECT_EQ(booth->selectedDistortionFilter, "NormalEffect");
    EXPECT_FALSE(booth->filterImage);
    EXPECT_FALSE(booth->imgFinal());
    ASSERT_TRUE(booth->stillCamera);
    EXPECT_NE(booth->stillCamera, oldCamera);
    EXPECT_EQ(booth->selectedStripRow(), 0);
    // The first colour effect is marked selected again.
    EXPECT_TRUE(booth->arrEffect()[0].isSelected.value_or(false));
    EXPECT_TRUE(waitForLiveFrames(booth));
}

TEST_F(HomeVCTest, ALibraryPhotoTaggedRightAppearsUprightAndTheShutterTakesItAsItIs)
{
    HomeVC* booth = openBooth();
    booth->btnUpload();
    // The stored image is width by height. Tagged Right, it is shown turned upright, so its pixel
    // size becomes height by width and its orientation Up.
    const QImage stored = test::quadrantImage(CameraMedia::width, CameraMedia::height);
    booth->didPickImage(EffectImage(stored, 1.0, ImageOrientation::Right));
    EXPECT_TRUE(booth->isGalleryImage);
    EXPECT_EQ(booth->mode(), BoothMode::Library);
    ASSERT_TRUE(booth->imgFinal());
    EXPECT_EQ(booth->imgFinal()->orientation(), ImageOrientation::Up);
    EXPECT_EQ(booth->imgFinal()->pixelSize(), QSize(CameraMedia::height, CameraMedia::width));
    EXPECT_TRUE(booth->btnCrossVisible() && booth->btnCameraVisible() && booth->imgFinalVisible());
    // In library mode the flip button, the bottom view and the camera filter view are all hidden.
    EXPECT_FALSE(booth->btnFlipCameraVisible() || booth->viewBottomVisible() || booth->cameraFilterViewVisible());

    // A distortion runs on the upright photo; the shutter keeps what is shown.
    booth->btnSelectFilterAction(1);
    queue.advance(0);
    const EffectImage distorted = *booth->imgFinal();
    EXPECT_EQ(distorted.pixelSize(), QSize(CameraMedia::height, CameraMedia::width));
    // The distorted picture differs from orignalUploadedPhoto, so the distortion ran on the
    // upright copy while the upload is kept unchanged.
    EXPECT_NE(distorted.bitmap(), booth->orignalUploadedPhoto->bitmap());
    booth->btnTakePhoto();
    EXPECT_EQ(booth->mode(), BoothMode::Taken);
    ASSERT_TRUE(booth->filteredUploadedPhoto);
    // The shutter stores the distorted picture on screen as filteredUploadedPhoto instead of
    // taking a camera still.
    EXPECT_EQ(booth->filteredUploadedPhoto->bitmap(), distorted.bitmap());

    // Discard: the camera comes back half a second later.
    booth->btnCross();
    EXPECT_FALSE(booth->isGalleryImage);
    EXPECT_FALSE(booth->stillCamera);
    // No camera at 0.4 seconds; by 0.6 seconds one exists.
    queue.advance(0.4);
    EXPECT_FALSE(booth->stillCamera);
    queue.advance(0.2);
    EXPECT_TRUE(booth->stillCamera);
}

TEST_F(HomeVCTest, ACancelledOrUnreadablePickLeavesTheBoothOnTheCamera)
{
    // An empty file is written so that one case picks a file that exists but holds no image;
    // "gone.png" is never created.
    ASSERT_TRUE(QFile(dir.filePath("empty.jpg")).open(QIODevice::WriteOnly));
    const struct {
        const char* name;
        std::optional<QUrl> picked; // none: the dialog was cancelled
    } cases[] = {
        {"cancelled", std::nullopt},
        {"empty file", QUrl::fromLocalFile(dir.filePath("empty.jpg"))},
        {"missing file", QUrl::fromLocalFile(dir.filePath("gone.png"))},
    };
    HomeVC* booth = openBooth();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with btnUpload; the cancelled case then picks nothing.
        booth->btnUpload();
        if (c.picked) {
            booth->didPickImage(*c.picked);
            // An unreadable pick shows an alert that must name the file. Tapping its button and
            // advancing a second dismisses it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 5000));
            EXPECT_TRUE(shownAlert()->message().contains(c.picked->fileName()))
                << shownAlert()->message().toStdString();
            shownAlert()->tapButton();
            queue.advance(1);
        }
        EXPECT_FALSE(booth->isGalleryImage);
        EXPECT_EQ(booth->mode(), BoothMode::Camera);

        // The strip and the shutter still work on the camera.
        ASSERT_TRUE(waitForLiveFrames(booth));
        const gpu::GpuFilterPtr before = booth->liveEffect();
        // Chooses whichever of rows 1 and 2 is not current, so the live effect changes on every
        // pass.
        booth->btnSelectFilterAction(booth->selectedStripRow() == 1 ? 2 : 1);
        queue.advance(0);
        EXPECT_NE(booth->liveEffect(), before);
        ASSERT_TRUE(takeStill(booth));
        EXPECT_TRUE(booth->imgFinal() && !booth->imgFinal()->isNull());
        // Discarding returns to the camera for the next case.
        booth->btnCross();
        queue.advance(0);
    }
}

TEST_F(HomeVCTest, TwoSavesInOneSecondWriteOneFileAndShowOneMessage)
{
    HomeVC* booth = openBooth();
    ASSERT_TRUE(takeStill(booth));
    QSignalSpy saved(booth, &HomeVC::saveFinished);
    booth->btnSave();
    queue.advance(0);
    // The file is named with the booth clock's seconds and "_user.jpg" in the documents folder,
    // here 1760000000_user.jpg.
    const QString path = library->files().documentsPath() + QString("/%1_user.jpg").arg(seconds);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.last().first().toString(), path);
    ASSERT_TRUE(QFile::exists(path));
    AlertVC* alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->hasTitle());
    // The confirmation has no title and its button reads the localized "COkay" text.
    EXPECT_EQ(alert->buttonTitle(), Localization::shared().text("COkay"));
    alert->tapButton();
    queue.advance(1);
    // The first file's bytes are read so they can be compared after the second save.
    const QByteArray first = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    booth->btnSelectEffectAction(1); // something else on screen, same second
    queue.advance(0);
    // The clock has not moved, so the name would be the same. saveFinished then carries an empty
    // path and the file keeps its first contents.
    booth->btnSave();
    queue.advance(1);
    EXPECT_TRUE(saved.last().first().toString().isEmpty());
    EXPECT_EQ(shownAlert(), nullptr) << "no message the second time";
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), first) << "the first file is kept";
    EXPECT_EQ(QDir(library->files().documentsPath()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(app->library().loadSavedPhotos().isEmpty()) << "booth captures are not library records";
}

TEST_F(HomeVCTest, WithoutACameraTheAccessAlertOffersCancelAndSettings)
{
    // The backend is given the media's text file instead of a picture, so no camera starts and the
    // access alert appears.
    FileCameraBackend none(media.textFile());
    HomeVC* booth = openBooth(3, &none);
    // One more turn of the queue shows the alert.
    queue.advance(0);
    AlertVC* alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->hasTitle());
    EXPECT_EQ(alert->message(), "Allow camera to use this feature.");
    EXPECT_EQ(alert->cancelTitle(), "Cancel");
    EXPECT_EQ(alert->buttonTitle(), "Go to settings");
    // Cancel dismisses the alert within a second.
    alert->tapCancel();
    queue.advance(1);
    EXPECT_EQ(shownAlert(), nullptr);
    // The shutter does nothing without a camera, but the capture still counts.
    preferences->remove(StoreReview::captureCountKey);
    booth->btnTakePhoto();
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
    EXPECT_EQ(preferences->intValue(StoreReview::captureCountKey), 1);
}

TEST_F(HomeVCTest, TheCountdownIsRememberedAndDelaysTheShutterByThreeSeconds)
{
    HomeVC* booth = openBooth();
    EXPECT_FALSE(booth->countdownEnabled()) << "off by default";
    booth->btnToggleCountdown();
    // The setting is stored under countdownKey as soon as it is toggled.
    EXPECT_EQ(preferences->boolValue(HomeVC::countdownKey), true);
    ASSERT_TRUE(waitForLiveFrames(booth));
    QSignalSpy captured(booth, &HomeVC::stillCaptured);
    booth->btnTakePhoto();
    // The press starts the count at 3 and takes nothing yet.
    EXPECT_EQ(booth->countdownRemaining(), 3);
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
    booth->btnTakePhoto(); // a second press while counting changes nothing
    queue.advance(1);
    EXPECT_EQ(booth->countdownRemaining(), 2);
    // At 2.9 seconds the booth is still on the camera. At 3.0 the count reaches 0 and the still is
    // taken.
    queue.advance(1.9);
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
    queue.advance(0.1);
    EXPECT_EQ(booth->countdownRemaining(), 0);
    EXPECT_EQ(booth->mode(), BoothMode::Taken);
    EXPECT_TRUE(captured.wait(5000));
}

TEST_F(HomeVCTest, KeyboardDrivesShutterStripDiscardAndGrid)
{
    HomeVC* booth = openBooth();
    // Right and Left move the strip selection; Left on row 0 is still reported as handled but
    // stays on row 0.
    EXPECT_TRUE(booth->handleKey(Qt::Key_Right));
    queue.advance(0);
    EXPECT_EQ(booth->selectedStripRow(), 1);
    EXPECT_TRUE(booth->handleKey(Qt::Key_Left));
    queue.advance(0);
    EXPECT_EQ(booth->selectedStripRow(), 0);
    EXPECT_TRUE(booth->handleKey(Qt::Key_Left)) << "stays on the first";
    // Escape returns false when nothing needs discarding, and an unbound key such as A returns
    // false.
    EXPECT_FALSE(booth->handleKey(Qt::Key_Escape)) << "nothing to discard";
    EXPECT_FALSE(booth->handleKey(Qt::Key_A));

    // G opens the grid, and the panel is visible a second later.
    EXPECT_TRUE(booth->handleKey(Qt::Key_G));
    queue.advance(1);
    EXPECT_TRUE(booth->viewGridVisible());
    EXPECT_FALSE(booth->handleKey(Qt::Key_Space)) << "no shutter under the grid";
    // With the grid open, Escape closes it instead of discarding.
    EXPECT_TRUE(booth->handleKey(Qt::Key_Escape));
    queue.advance(0);
    EXPECT_FALSE(booth->viewGridVisible());

    ASSERT_TRUE(waitForLiveFrames(booth));
    QSignalSpy captured(booth, &HomeVC::stillCaptured);
    // Return acts as the shutter: the mode becomes Taken at once and the still arrives later.
    // Escape then discards it.
    EXPECT_TRUE(booth->handleKey(Qt::Key_Return));
    EXPECT_EQ(booth->mode(), BoothMode::Taken);
    EXPECT_TRUE(captured.wait(5000));
    EXPECT_TRUE(booth->handleKey(Qt::Key_Escape));
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
}

// ---- the preview grid

TEST_F(HomeVCTest, TheGridShowsFourLiveDistortionsPerPageAndRebuildsOnEverySwipe)
{
    // Nine distortions in a 390 by 600 view give 13 slots at four per page, so 4 pages. Page 0
    // holds distortions 0 to 3 in slots 0 to 3, page 1 shows the promotion, page 2 holds
    // distortions 4 to 7 in slots 8 to 11, and page 3 holds distortion 8 alone in slot 12.
    HomeVC* booth = openBooth(9);
    booth->setGridViewSize(390, 600);
    EXPECT_EQ(booth->pageCount(), 4) << "13 slots, 4 pages, 4 dots";
    booth->btnGridClicked();
    // advance(0) creates gridCamera; the panel itself only shows after one more second.
    queue.advance(0);
    ASSERT_TRUE(booth->gridCamera);
    EXPECT_FALSE(booth->btnFlashVisible());
    EXPECT_FALSE(booth->viewGridVisible()) << "the panel shows a second later";
    queue.advance(1);
    ASSERT_TRUE(booth->viewGridVisible());
    EXPECT_EQ(booth->currentPage(), 0);
    EXPECT_TRUE(booth->stillCamera) << "the booth's camera keeps running";

    // The display lists' instances the camera feeds (each draws the first
    // face of its cell).
    auto instancesOnCamera = [&] {
        std::vector<int> shown;
        for (const auto& target : booth->gridCamera->targets())
            if (const auto perFace = std::dynamic_pointer_cast<EffectPerFace>(target.node))
                for (size_t d = 0; d < booth->arrDistortion().size(); ++d)
                    if (perFace->instance(0) == booth->arrDistortion()[d].objEffectFilter)
                        shown.push_back(int(d));
        return shown;
    };
    // The slot numbers of the grid's previews, in their order.
    auto shownSlots = [&] {
        std::vector<int> found;
        for (const auto& [slot, preview] : booth->gridPreviews())
            found.push_back(slot);
        return found;
    };
    EXPECT_EQ(instancesOnCamera(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(shownSlots(), (std::vector<int>{0, 1, 2, 3}));
    // Waits until the last preview has shown at least one frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->gridPreviews().back().second->framesShown() > 0; }, 5000));

    // An offset of 2 × 390 at a width of 390 ends on page 2.
    booth->scrollViewDidEndDecelerating(2 * 390, 390);
    EXPECT_EQ(booth->currentPage(), 2);
    EXPECT_EQ(instancesOnCamera(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(shownSlots(), (std::vector<int>{8, 9, 10, 11}));
    // Distortion 0's render count is taken here and must not change while page 2's previews keep
    // showing frames.
    const quint64 before = booth->arrDistortion()[0].objEffectFilter->renderedFrames();
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->gridPreviews().back().second->framesShown() > 2; }, 5000));
    EXPECT_EQ(booth->arrDistortion()[0].objEffectFilter->renderedFrames(), before) << "page 0 no longer live";

    // Page 1 holds the promotion, so the camera pauses and feeds no distortion.
    booth->scrollViewDidEndDecelerating(390, 390);
    EXPECT_TRUE(booth->promotionShown());
    EXPECT_TRUE(booth->gridCamera->isPaused()) << "nothing live behind the promotion";
    EXPECT_TRUE(instancesOnCamera().empty());
    booth->scrollViewDidEndDecelerating(0, 390);
    EXPECT_FALSE(booth->promotionShown());
    EXPECT_FALSE(booth->gridCamera->isPaused());
    EXPECT_EQ(instancesOnCamera(), (std::vector<int>{0, 1, 2, 3}));

    // Page 3 holds only slot 12, the ninth distortion.
    booth->scrollViewDidEndDecelerating(3 * 390, 390);
    EXPECT_EQ(shownSlots(), (std::vector<int>{12}));
    // Cells of every page are laid out; previews only on the visible one.
    EXPECT_EQ(booth->gridCells().size(), 9);
}

TEST_F(HomeVCTest, ATapChoosesTheDistortionAndClosingKeepsTheOneUsedBefore)
{
    HomeVC* booth = openBooth(9);
    // Row 2 is chosen on the strip before the grid opens.
    booth->btnSelectFilterAction(2);
    queue.advance(0);

    booth->btnGridClicked();
    queue.advance(1);
    // Closing the grid drops gridCamera, keeps row 2's class, and the booth camera shows frames
    // again.
    booth->btnCloseGrid();
    queue.advance(0);
    EXPECT_FALSE(booth->viewGridVisible());
    EXPECT_FALSE(booth->gridCamera);
    EXPECT_EQ(booth->selectedDistortionFilter, booth->arrDistortion()[2].distortion->className);
    ASSERT_TRUE(booth->stillCamera);
    EXPECT_TRUE(waitForLiveFrames(booth));

    booth->btnGridClicked();
    queue.advance(1);
    booth->scrollViewDidEndDecelerating(2 * 390, 390);
    // In a nine-distortion layout slot 11 maps to distortion 7. Choosing it closes the grid, drops
    // gridCamera and sets collectionType back to 0.
    booth->selectCameraFilterAction(*BoothGridLayout(9).distortionAt(11));
    queue.advance(0);
    EXPECT_EQ(booth->selectedDistortionFilter, booth->arrDistortion()[7].distortion->className);
    EXPECT_FALSE(booth->viewGridVisible());
    EXPECT_FALSE(booth->gridCamera);
    EXPECT_EQ(booth->collectionType(), 0);
    // The first entry of that class is the one selected in the strip.
    EXPECT_EQ(booth->selectedStripRow(), 7 % 5);
    ASSERT_TRUE(booth->liveEffect());
    EXPECT_TRUE(waitForLiveFrames(booth));
}

TEST_F(HomeVCTest, AGroupDistortionGetsAPlainCellThatCannotBeChosen)
{
    HomeVC* booth = openBooth(4);
    // Clearing entry 1's live instance makes its cell carry no preview. The cell is still listed
    // under the name "Distortion 1", and previews exist only for slots 0, 2 and 3.
    booth->arrDistortion()[1].objEffectFilter.reset();
    booth->btnGridClicked();
    queue.advance(1);
    std::vector<int> found;
    for (const auto& [slot, preview] : booth->gridPreviews())
        found.push_back(slot);
    EXPECT_EQ(found, (std::vector<int>{0, 2, 3}));
    const QVariantList cells = booth->gridCells();
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[1].toMap()["name"].toString(), "Distortion 1");
    EXPECT_EQ(cells[1].toMap()["preview"].value<QObject*>(), nullptr);
}

TEST_F(HomeVCTest, BurstShowsTheSheetOfFourAndKeepsItInTheBoothGroup)
{
    HomeVC* booth = openBooth();
    // setShutterKind takes the kind as an int.
    booth->setShutterKind(int(ShutterKind::Burst));
    ASSERT_TRUE(waitForLiveFrames(booth));
    QSignalSpy finished(booth, &HomeVC::burstFinished);
    booth->btnTakePhoto();
    // Waits up to fifteen seconds for the four stills and the sheet; burstFinished's first
    // argument is true on success.
    ASSERT_TRUE(finished.wait(15000));
    ASSERT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(booth->mode(), BoothMode::Taken);
    ASSERT_TRUE(booth->imgFinal());
    // The sheet's size is whatever BurstSheetLayout gives for the camera picture's size.
    EXPECT_EQ(booth->imgFinal()->pixelSize(),
              BurstSheetLayout::forPicture({CameraMedia::width, CameraMedia::height}).sheetSize);
    const auto photos = app->library().loadSavedPhotos();
    ASSERT_EQ(photos.size(), 1);
    // The sheet is saved as one library record in the Booth category with the kind burst.
    EXPECT_EQ(photos[0].category, "Booth");
    EXPECT_EQ(photos[0].kindName(), "burst");
    // The four stills are kept beside the sheet.
    EXPECT_EQ(QDir(dir.filePath("Documents")).entryList({"*_NormalEffect_?.jpg"}).size(), 4);
}

TEST_F(HomeVCTest, ClipRecordsWhileThePreviewRunsUntilPressedAgainAndIsKept)
{
    HomeVC* booth = openBooth();
    booth->setShutterKind(int(ShutterKind::Clip));
    ASSERT_TRUE(waitForLiveFrames(booth));
    booth->btnTakePhoto();
    ASSERT_TRUE(booth->isRecording());
    // Changing the shutter kind is refused while a recording runs.
    booth->setShutterKind(int(ShutterKind::Photo));
    EXPECT_EQ(booth->shutterKind(), ShutterKind::Clip) << "not while recording";
    EXPECT_TRUE(waitForLiveFrames(booth, 5)) << "the preview keeps running";
    // At least half a second is recorded before the second press.
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->recordingSeconds() >= 0.5; }, 5000));
    QSignalSpy finished(booth, &HomeVC::clipFinished);
    booth->btnTakePhoto();
    // The second press ends recording at once, and clipFinished follows; on failure its last
    // argument is printed as text.
    EXPECT_FALSE(booth->isRecording());
    ASSERT_TRUE(finished.wait(15000));
    ASSERT_TRUE(finished.first().first().toBool()) << finished.first().last().toString().toStdString();
    // After a clip the booth stays in camera mode, unlike after a still.
    EXPECT_EQ(booth->mode(), BoothMode::Camera);

    const auto photos = app->library().loadSavedPhotos();
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].kindName(), "video");
    ASSERT_TRUE(photos[0].video);
    // The record's video path is relative to Documents, and the .recording folder is left empty.
    EXPECT_TRUE(QFile::exists(dir.filePath("Documents/" + *photos[0].video)));
    EXPECT_TRUE(QDir(dir.filePath("Documents/.recording")).isEmpty()) << "no copy left behind";
}

TEST_F(HomeVCTest, TheBoothLeadsBackToExploreAndTheLibraryHoweverItWasOpened)
{
    auto* main = rootScreen<ListMainVC>();
    ASSERT_NE(main, nullptr);
    // From Explore's top bar: over Explore, and back to it.
    main->vc1()->btnBooth();
    queue.advance(1);
    auto* pushed = qobject_cast<HomeVC*>(rootStack()->topViewController());
    ASSERT_NE(pushed, nullptr);
    // Stored in opened so that TearDown deletes it.
    opened = pushed;
    EXPECT_TRUE(pushed->openedOverAScreen());
    // Leaving pops back to the main screen.
    pushed->btnLeaveBooth();
    queue.advance(1);
    EXPECT_EQ(rootStack()->topViewController(), main);

    // As the root (a reminder): the main screen replaces it.
    app->showBoothAsRoot();
    queue.advance(1);
    auto* root = rootScreen<HomeVC>();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->openedOverAScreen());
    root->btnLeaveBooth();
    queue.advance(1);
    EXPECT_NE(rootScreen<ListMainVC>(), nullptr);
}

TEST_F(HomeVCTest, APictureDroppedOnTheBoothOrOnExploreShowsInTheBoothsLibraryMode)
{
    const QString picture = dir.filePath("dropped.png");
    // One 200 by 150 picture is saved for both drops.
    ASSERT_TRUE(test::quadrantImage(200, 150).save(picture));
    // In the booth: library mode.
    HomeVC* booth = openBooth();
    // PictureDrop::open returns true when the drop is accepted. The booth switches to library mode
    // afterwards, within five seconds.
    ASSERT_TRUE(PictureDrop::open(*app, QUrl::fromLocalFile(picture)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->mode() == BoothMode::Library; }, 5000));
    EXPECT_EQ(booth->imgFinal()->pixelSize(), QSize(200, 150));

    // On Explore: the booth opens over it with the picture.
    rootStack()->popToRootViewController(false);
    queue.advance(1);
    // Dropped on the main screen, the picture makes a booth open over it and load the picture.
    ASSERT_TRUE(PictureDrop::open(*app, QUrl::fromLocalFile(picture)));
    auto* fromExplore = qobject_cast<HomeVC*>(rootStack()->topViewController());
    ASSERT_NE(fromExplore, nullptr);
    opened = fromExplore;
    ASSERT_TRUE(QTest::qWaitFor([&] { return fromExplore->mode() == BoothMode::Library; }, 5000));
    EXPECT_TRUE(fromExplore->openedOverAScreen());
}

TEST_F(HomeVCTest, FollowFacesFitsTheLiveDistortionToEachFaceIsRememberedAndOffPutsItBack)
{
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const QImage picture = test::twoFaces();
    const QString path = dir.filePath("faces.png");
    ASSERT_TRUE(picture.save(path));
    // The file camera plays a picture with two faces.
    FileCameraBackend faceCamera(path);
    HomeVC* booth = openBooth(3, &faceCamera);
    EXPECT_TRUE(booth->followFaces()) << "on by default";
    booth->btnSelectFilterAction(1); // the nose lens
    queue.advance(0);
    const QString className = "LFFBigNoseEffect";
    const auto live = booth->liveEffect();
    ASSERT_TRUE(live);
    // fittedNow lists the fitted values of each face followed on the live effect; the wait allows
    // up to twenty seconds for both faces.
    auto followed = [&] { return booth->boothFaceFollowing().fittedNow(live.get()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return followed().size() == 2; }, 20000)) << "the faces not followed";
    ASSERT_TRUE(waitForLiveFrames(booth, 5));

    // A lens sits on the nose of each face the front camera shows.
    const QImage shown = picture.mirrored(true, false);
    const auto found = faces::findFaces(shown);
    ASSERT_TRUE(found && found->size() == 2u);
    const gpu::EffectParameters described = FilterEngine::parametersOfClass(className);
    // Returns the "center" value as a point, or (-1, -1) when the set has none, which is far from
    // any nose.
    auto centerOf = [](const faces::FittedValues& values) {
        for (const auto& v : values)
            if (v.name == "center")
                return v.value.toPointF();
        return QPointF(-1, -1);
    };
    for (size_t i = 0; i < 2; ++i) {
        const QPointF nose = centerOf(faces::fittedValues(described, (*found)[i], shown.size()));
        // Each followed centre must lie within 0.02 of the nose fitted for the face at the same
        // index, so both lists must be in the same face order.
        EXPECT_LT(QLineF(centerOf(followed()[i]), nose).length(), 0.02);
    }

    // The still is the picture the screen showed: the lenses on the noses,
    // not in the middle (the fit may move by a hair between the two frames).
    const std::vector<faces::FittedValues> values = followed();
    ASSERT_TRUE(takeStill(booth));
    // Redraws the mirrored picture with a fresh instance of the class for each set of values. An
    // empty list draws once with default values, so drawnWith({}) is the lens left unfitted.
    auto drawnWith = [&](const std::vector<faces::FittedValues>& sets) {
        EffectImage drawn(shown);
        for (const auto& set : sets.empty() ? std::vector<faces::FittedValues>{{}} : sets) {
            auto fresh = gpu::FilterRegistry::shared().create(className);
            for (const auto& v : set)
                fresh->setProperty(v.name, v.value);
            drawn = *fresh->imageByFilteringImage(drawn);
        }
        return drawn.bitmap().convertToFormat(QImage::Format_RGB32);
    };
    // Mean absolute grey difference per pixel, read over a's size; both images are expected to be
    // the same size.
    auto meanDifference = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        return sum / (a.width() * a.height());
    };
    ASSERT_TRUE(booth->imgFinal());
    const QImage still = booth->imgFinal()->bitmap().convertToFormat(QImage::Format_RGB32);
    const double toFitted = meanDifference(still, drawnWith(values));
    // The still differs from the fitted drawing by under 0.5 grey levels on average. It must be
    // more than ten times that plus one away from the unfitted drawing, and more than twice that
    // plus 0.2 away from a drawing of the first face only.
    EXPECT_LT(toFitted, 0.5);
    EXPECT_GT(meanDifference(still, drawnWith({})), 10 * toFitted + 1);
    EXPECT_GT(meanDifference(still, drawnWith({values.front()})), 2 * toFitted + 0.2) << "both faces drawn";
    booth->btnCross();
    queue.advance(0);

    // Off: remembered, and the live lens goes back to the middle.
    booth->btnSelectFilterAction(1);
    queue.advance(0);
    // Waits until faces are followed again after the lens is chosen anew.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !booth->boothFaceFollowing().fittedNow(booth->liveEffect().get()).empty(); }, 20000));
    QSignalSpy changed(booth, &HomeVC::followFacesChanged);
    booth->btnToggleFollowFaces();
    // Each toggle emits followFacesChanged exactly once.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(booth->followFaces());
    EXPECT_EQ(preferences->boolValue(preference::followFaces.name), false);
    EXPECT_TRUE(booth->boothFaceFollowing().fittedNow(booth->liveEffect().get()).empty());
    ASSERT_TRUE(waitForLiveFrames(booth, 3));
    const auto perFace = std::dynamic_pointer_cast<EffectPerFace>(booth->liveEffect());
    ASSERT_TRUE(perFace);
    // With following off, the per-face effect uses a single instance whose center is back at (0.5,
    // 0.5).
    EXPECT_EQ(perFace->instancesInUse(), 1u);
    EXPECT_EQ(perFace->instance(0)->property("center"), QVariant(QPointF(0.5, 0.5)));
}
