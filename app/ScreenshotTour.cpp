#include "app/ScreenshotTour.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>

#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/AlertVC.h"
#include "app/screens/CategoryVC.h"
#include "app/screens/LimitPopupVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "app/screens/MyLibraryVC.h"
#include "app/screens/OnboardingVC.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/ShareSheetVC.h"
#include "library/SavedPhotoStore.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "platform/Resources.h"

namespace gurnbox {

namespace {
void settle(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

template <class T>
T* topScreen(AppHost& host)
{
    auto* root = host.appWindow().rootViewController();
    return qobject_cast<T*>(topMostScreen(root));
}

ListMainVC* mainScreen(AppHost& host)
{
    auto* navigation = qobject_cast<NavigationController*>(host.appWindow().rootViewController());
    return navigation ? qobject_cast<ListMainVC*>(navigation->rootViewController()) : nullptr;
}

// Library pictures for the tour: sample faces stored as results of styles
// of three different categories.
void seedLibrary(AppDelegate& app)
{
    struct Seed {
        const char* face;
        int category;
        int item;
    };
    const Seed seeds[] = {{"Face1", 2, 0}, {"Face2", 2, 1}, {"Face3", 3, 0}, {"Face4", 3, 2},
                          {"Face5", 3, 1}, {"Face2", 4, 0}, {"Face1", 4, 1}};
    const auto& categories = app.arrAllAffirmations();
    qint64 id = QDateTime::currentSecsSinceEpoch() - 1000;
    for (const auto& seed : seeds) {
        auto face = Resources::image(seed.face);
        if (!face || int(categories.size()) <= seed.category)
            continue;
        const auto& category = categories[size_t(seed.category)];
        if (category->arrAffirmations.empty())
            continue;
        const auto& item = category->arrAffirmations[size_t(seed.item) % category->arrAffirmations.size()];
        const auto file = app.library().files().saveImageFile(*face, item->name);
        if (!file)
            continue;
        PhotoModel record;
        record.id = id++;
        record.category = category->categoryName.value_or(QString());
        record.name = item->name;
        record.gptPrompt = item->gptPrompt;
        record.image = *file;
        app.library().addSavedPhoto(record);
    }
}
} // namespace

int ScreenshotTour::run(const QStringList& devices)
{
    int written = 0;
    for (const QString& device : devices) {
        const int count = runDevice(device);
        if (count < 0)
            return -1;
        written += count;
    }
    return written;
}

int ScreenshotTour::runDevice(const QString& deviceName)
{
    const auto device = DeviceProfile::named(deviceName);
    if (!device)
        return -1;
    QTemporaryDir data;
    DataFolder::set(data.path());
    PreferencesStore preferences(DataFolder::filePath("preferences.json"));
    SavedPhotoStore library(preferences, ImageFileStore(DataFolder::documentsPath()));
    AppServices services{&MainQueue::shared(), &preferences, &NotificationCenter::shared(), &library};
    auto app = std::make_unique<AppDelegate>(services);
    app->albumWriter().setFolder(QDir(data.path()).filePath("Pictures"));
    AppHost host(std::move(app), *device);
    if (!host.launch())
        return -1;

    const QString folder = QDir(output_).filePath(deviceName == "844" ? "phone" : deviceName);
    QDir().mkpath(folder);
    int written = 0;
    auto shot = [&](const QString& name) {
        settle(0.8);
        const QImage image = host.window()->grabWindow();
        if (image.save(QDir(folder).filePath(name + ".png")))
            ++written;
        else
            logLine("Screenshots: could not write " + name);
    };

    shot("01-onboarding");
    if (auto* onboarding = topScreen<OnboardingVC>(host))
        onboarding->btnNext();
    settle(0.6);
    shot("02-consent");
    auto* main = mainScreen(host);
    if (!main)
        return -1;
    main->btnAgree();
    shot("03-explore");
    if (auto* rows = host.findVisibleItem("tblCategories"))
        rows->setProperty("contentY", 420);
    shot("04-explore-rows");
    if (auto* rows = host.findVisibleItem("tblCategories"))
        rows->setProperty("contentY", 1e6);
    shot("05-explore-bottom");
    if (main->vc1())
        main->vc1()->openRowItem(1, 0);
    shot("06-style-chosen");
    if (auto* navigation = main->navigationController())
        navigation->popToRootViewController(false);

    main->tabBar()->didTapLibrary();
    shot("07-library-empty");

    // A fresh result on the save screen stores itself after half a second.
    auto* save = new PhotoSaveVC(host.app());
    save->selectedImage = Resources::image("Face3");
    const auto& categories = host.app().arrAllAffirmations();
    if (categories.size() > 2 && !categories[2]->arrAffirmations.empty())
        save->selectedEffect = categories[2]->arrAffirmations.front();
    save->isFromListingPage = false;
    main->navigationController()->pushViewController(save, true);
    shot("08-save");
    save->btnDelete();
    shot("09-save-delete-panel");
    save->btnDeleteCancel();
    save->btnShare();
    shot("10-share-sheet");
    if (auto* sheet = qobject_cast<ShareSheetVC*>(save->presentedViewController()))
        sheet->dismiss(false);
    settle(0.4);
    save->didFinishSaving(std::nullopt);
    shot("11-saved-alert");
    if (auto* alert = qobject_cast<AlertVC*>(save->presentedViewController()))
        alert->dismiss(false);
    settle(0.4);
    save->didFinishSaving(QStringLiteral("The folder /media/photos cannot be created."));
    shot("12-save-error-alert");
    if (auto* alert = qobject_cast<AlertVC*>(save->presentedViewController()))
        alert->dismiss(false);
    settle(0.4);

    seedLibrary(host.app());
    save->btnHome();
    settle(0.5);
    main = mainScreen(host);
    if (!main)
        return -1;
    main->btnAgree();
    main->tabBar()->didTapLibrary();
    shot("13-library");
    if (main->vc2())
        main->vc2()->connected(0);
    shot("14-group-grid");
    if (auto* grid = topScreen<CategoryVC>(host))
        grid->openPhoto(0);
    shot("15-save-from-library");

    for (int code = 1; code <= 4; ++code) {
        auto* top = topMostScreen(host.appWindow().rootViewController());
        auto* popup = new LimitPopupVC(host.app(), code);
        top->present(popup, true);
        shot(QStringLiteral("16-limit-popup-%1").arg(code));
        popup->dismiss(false);
        settle(0.4);
    }
    return written;
}

} // namespace gurnbox
