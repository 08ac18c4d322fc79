#include "app/ScreenshotTour.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/tour/QmlWarningWatch.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"
#include "app/tour/TourStandIns.h"
#include "effects/engine/EffectDisplayLists.h"
#include "library/SavedPhotoStore.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"

namespace gurnbox {

namespace {
using TourChapter = void (*)(TourContext&);
// In the order they run: each starts where the previous one left the app.
// One chapter per line, so a new chapter is a one-line change.
// clang-format off
const TourChapter chapters[] = {
    tourExplore,
    tourSaveAndLibrary,
    tourLimitPopups,
    tourMainFlow,
    tourCamera,
    tourSettings,
    tourLiveBooth,
};
// clang-format on
} // namespace

int ScreenshotTour::run(const QStringList& devices)
{
    int written = 0;
    index_ = QJsonArray();
    qmlWarnings_.clear();
    {
        QmlWarningWatch watch;
        for (const QString& device : devices) {
            const int count = runDevice(device);
            if (count < 0)
                return -1;
            written += count;
        }
        qmlWarnings_ = watch.warnings();
    }
    // index.json: one entry per picture, so a reader sees which screens and
    // states were rendered without opening them all.
    QDir().mkpath(output_);
    if (!writeFileAtomically(QDir(output_).filePath("index.json"), QJsonDocument(index_).toJson())) {
        logProblem(lcApp, "Screenshots: could not write index.json");
        return -1;
    }
    // A layout that warns draws something other than what it says.
    if (!qmlWarnings_.isEmpty())
        return -1;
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
    // The tour's photos are the sample faces; its AI edits never leave the app.
    qputenv("GURNBOX_PICTURES", tourPicturesFolder(data.path()).toUtf8());
    TourAiEdits aiEdits(MainQueue::shared());
    AppServices services{&MainQueue::shared(), &preferences, &NotificationCenter::shared(), &library, &aiEdits};
    auto app = std::make_unique<AppDelegate>(services);
    app->albumWriter().setFolder(QDir(data.path()).filePath("Pictures"));
    AppHost host(std::move(app), *device);
    if (!host.launch())
        return -1;
    // The window never waits for launch previews; the tour does, so the
    // lists are shot with them.
    QDeadlineTimer previewsDue(std::chrono::minutes(3));
    while (EffectDisplayLists::backgroundBuildsRunning() > 0 && !previewsDue.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const QString folder = QDir(output_).filePath(deviceName == "844" ? "phone" : deviceName);
    QDir().mkpath(folder);
    TourContext tour(host, deviceName, folder);
    for (TourChapter chapter : chapters)
        chapter(tour);
    // One flat list for all devices (adding an array to an array would nest it).
    for (const QJsonValue& entry : tour.index())
        index_.append(entry);
    return tour.written();
}

} // namespace gurnbox
