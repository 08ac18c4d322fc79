/*
 * TestAppDelegate stands in for the real launch: each heavy step only appends a tag to heavySteps,
 * the catalogue step also parses testCatalogue, and the list step installs two distortion records
 * and one sepia record. AppFixture's SetUp builds the device profile, the preferences file, the
 * photo library, the delegate and the window link in that order, because each later object takes
 * an earlier one by pointer or reference. A test then calls launch or launchPastOnboarding and
 * reaches screens through rootStack and rootScreen.
 */
#pragma once
// A small application for controller tests: a virtual clock, preferences and
// documents in a temporary folder, a catalogue of our own and display lists
// with records but no rendering.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/AppDelegate.h"
#include "app/AppWindow.h"
#include "app/NavigationController.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "library/SavedPhotoStore.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "widgets/DeviceValues.h"

namespace gurnbox::testing {

// Five categories, "Retro" empty and several entries with an empty gpt_prompt; tests look items up
// by these names, such as "Big Mouth".
inline const char* testCatalogue = R"({
  "Featured": [ {"name": "Neon Portrait", "gpt_prompt": "neon"}, {"name": "Oil Painting", "gpt_prompt": "oil"},
                {"name": "Comic Hero", "gpt_prompt": "comic"} ],
  "Gurn Funny": [ {"name": "Big Mouth", "gpt_prompt": ""}, {"name": "Pinch", "gpt_prompt": ""} ],
  "Cartoon": [ {"name": "Toon", "gpt_prompt": "toon it"} ],
  "Retro": [],
  "Gurn Effects": [ {"name": "sepia", "gpt_prompt": ""} ]
})";

class TestAppDelegate : public AppDelegate {
public:
    using AppDelegate::AppDelegate;
    QStringList heavySteps;

protected:
    void configureCloudServices() override { heavySteps << "cloud"; }
    void fetchRemoteConfiguration() override { heavySteps << "remoteConfig"; }
    void loadStyleCatalog() override
    {
        heavySteps << "catalog";
        styleCatalog().loadFromJson(testCatalogue);
    }
    void buildDisplayLists() override
    {
        heavySteps << "lists";
        // Static, so it is built on first use and shared by every delegate made later in the same
        // test run.
        static FilterEngine engine;
        auto lists = std::make_unique<EffectDisplayLists>(engine, [](int) { return 0; });
        // Each name gets "Id" appended for its id, so "Pinch" becomes "PinchId"; both use the
        // "NormalEffect" class and an 8x8 image.
        for (const char* name : {"Bigmouth", "Pinch"}) {
            DistorionFilter entry;
            entry.distortion = Distortion{QString(name) + "Id", name, "NormalEffect"};
            entry.filteredImage = EffectImage(QImage(8, 8, QImage::Format_ARGB32));
            lists->arrDistortion.push_back(entry);
        }
        PhotoEffect sepia;
        sepia.effect = FilterWrapper{"SepiaId", "Sepia", "Filter1", std::nullopt};
        lists->arrEffect.push_back(sepia);
        setDisplayLists(std::move(lists));
    }
    void ensureUserRecord() override { heavySteps << "userRecord"; }
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile is global and tests such as TorchAndTopBar switch it, so each test of this
        // fixture starts again from the default phone.
        DeviceValues::setProfile(DeviceProfile::defaultPhone());
        preferences = std::make_unique<PreferencesStore>(dir.filePath("preferences.json"));
        library = std::make_unique<SavedPhotoStore>(*preferences, ImageFileStore(dir.filePath("Documents")));
        app = std::make_unique<TestAppDelegate>(AppServices{&queue, preferences.get(), &notifications, library.get()});
        app->setWindow(&window);
        app->albumWriter().setFolder(dir.filePath("Pictures"));
    }
    // The delegate is released first, while the window, queue and stores it was given still exist.
    void TearDown() override { app.reset(); }

    // Launches and lets the root dissolve finish.
    void launch()
    {
        app->didFinishLaunching();
        queue.advance(1);
    }
    void launchPastOnboarding()
    {
        // Both flags are written before launch so that launch reads them.
        preferences->setBool("isOnBoardingScreenAppeared", true);
        preferences->setBool("isAgreeCloudPhotoProcessing", true);
        launch();
    }
    // Null when the window's root is not a NavigationController; rootScreen is also null when the
    // stack's root is not a T.
    NavigationController* rootStack() const { return qobject_cast<NavigationController*>(window.rootViewController()); }
    template <class T>
    T* rootScreen() const
    {
        return rootStack() ? qobject_cast<T*>(rootStack()->rootViewController()) : nullptr;
    }

    QTemporaryDir dir;
    MainQueue queue{MainQueue::Clock::Virtual};
    // The library posts on the shared centre, so the screens listen there too.
    NotificationCenter& notifications = NotificationCenter::shared();
    AppWindow window;
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<SavedPhotoStore> library;
    std::unique_ptr<TestAppDelegate> app;
};

} // namespace gurnbox::testing
