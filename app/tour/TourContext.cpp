/*
 * Holds the screenshot tour's state: the host whose window is grabbed, a device label, an output
 * folder, a count of files written and one index entry per screenshot. settle runs the event loop
 * for a set time so screens can animate and load. shot settles, saves a PNG, then records its
 * file, device, top screen class and state.
 */
#include "app/tour/TourContext.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/ParentViewController.h"
#include "app/screens/ListMainVC.h"
#include "platform/Log.h"

namespace gurnbox {

TourContext::TourContext(AppHost& host, QString deviceName, QString folder)
    : host_(host), device_(deviceName == "pad" || deviceName == "desktop" ? deviceName : QStringLiteral("phone")),
      deviceFolder_(QDir(folder).dirName()), folder_(std::move(folder))
{
}

void TourContext::settle(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

ParentViewController* TourContext::topMostScreenNow()
{
    return topMostScreen(host_.appWindow().rootViewController());
}

ListMainVC* TourContext::mainScreen()
{
    auto* navigation = qobject_cast<NavigationController*>(host_.appWindow().rootViewController());
    return navigation ? qobject_cast<ListMainVC*>(navigation->rootViewController()) : nullptr;
}

void TourContext::shot(const QString& name, const QString& state)
{
    settle(0.8);
    const QImage image = host_.window()->grabWindow();
    const QString file = name + ".png";
    if (!image.save(QDir(folder_).filePath(file))) {
        logProblem(lcApp, "Screenshots: could not write " + name);
        return;
    }
    ++written_;
    auto* top = topMostScreenNow();
    // The screen name keeps only the part after the last "::", so gurnbox::CameraVC gives
    // CameraVC.
    index_.append(
        QJsonObject{{"file", deviceFolder_ + "/" + file},
                    {"device", device_},
                    {"screen", top ? QString::fromLatin1(top->metaObject()->className()).section("::", -1) : QString()},
                    {"state", state}});
}

} // namespace gurnbox
