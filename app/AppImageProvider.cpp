/*
 * Serves pictures to the QML layouts from ids of the form "kind/name". The static helpers build
 * the URLs, and preview URLs carry a revision counter. Held pictures sit in a process-wide map
 * guarded by a mutex and keyed by an increasing token. requestImage looks up the picture through
 * imageFor and shrinks it towards the requested size.
 */
#include "app/AppImageProvider.h"

#include <QUrl>
#include <atomic>

#include "app/AppDelegate.h"
#include "effects/engine/EffectDisplayLists.h"
#include "library/SavedPhotoStore.h"
#include "platform/Resources.h"

namespace gurnbox {

namespace {
// This mutex guards both held and nextToken, which hold and release touch from any thread.
QMutex heldMutex;
QHash<QString, QImage> held;
// Tokens start at 1 and go up under the mutex, so a released token is never handed out again.
quint64 nextToken = 1;
// previewBatches is atomic, so URL builders can read the count without taking the mutex.
std::atomic<quint64> previewBatches{0};

QString url(const char* kind, const QString& name)
{
    // The name is percent-encoded, so a '/' or '?' inside a name cannot split the id.
    return QStringLiteral("image://gurnbox/%1/%2").arg(kind, QString::fromUtf8(QUrl::toPercentEncoding(name)));
}
} // namespace

AppImageProvider::AppImageProvider(AppDelegate& app) : QQuickImageProvider(QQuickImageProvider::Image), app_(app) {}

QString AppImageProvider::assetUrl(const QString& name)
{
    return url("asset", name);
}

QString AppImageProvider::distortionUrl(const QString& name)
{
    // For example, after two preview batches the URL ends in "?r=2", so QML sees a new URL and
    // asks again.
    return url("distortion", name) + QStringLiteral("?r=%1").arg(previewBatches.load());
}

QString AppImageProvider::effectUrl(const QString& name)
{
    return url("effect", name) + QStringLiteral("?r=%1").arg(previewBatches.load());
}

void AppImageProvider::previewsArrived()
{
    ++previewBatches;
}

QString AppImageProvider::libraryUrl(const QString& fileName)
{
    return url("library", fileName);
}

QString AppImageProvider::hold(const EffectImage& image)
{
    QMutexLocker lock(&heldMutex);
    const QString token = QString::number(nextToken++);
    // The upright bitmap is stored at hold time, so later changes to the image do not reach the
    // layouts.
    held.insert(token, image.upright().bitmap());
    return url("held", token);
}

void AppImageProvider::release(const QString& heldUrl)
{
    QMutexLocker lock(&heldMutex);
    // The token is the last path segment. An unknown token is simply ignored.
    held.remove(heldUrl.section('/', -1));
}

QImage AppImageProvider::imageFor(const QString& id) const
{
    const QString kind = id.section('/', 0, 0);
    // Names are percent-encoded, so a '?' can only start the revision.
    const QString name = QUrl::fromPercentEncoding(id.section('/', 1).section('?', 0, 0).toUtf8());
    if (kind == "asset") {
        if (auto image = Resources::image(name))
            return image->upright().bitmap();
    } else if (kind == "distortion") {
        // The first entry with this name that already has a preview wins. Before its preview
        // arrives, the result is a null image.
        for (const auto& entry : app_.arrDistortion())
            if (entry.distortion && entry.distortion->name == name && entry.filteredImage)
                return entry.filteredImage->upright().bitmap();
    } else if (kind == "effect") {
        for (const auto& entry : app_.arrEffect())
            if (entry.effect && entry.effect->name == name && entry.effectedImage)
                return entry.effectedImage->upright().bitmap();
    } else if (kind == "library") {
        if (auto path = app_.library().files().imageFilePath(name))
            if (auto image = EffectImage::load(*path))
                return image->upright().bitmap();
    } else if (kind == "held") {
        QMutexLocker lock(&heldMutex);
        // A released or unknown token gives a null image.
        return held.value(name);
    }
    // An unknown kind, or a lookup that fails, falls through to a null image.
    return {};
}

QImage AppImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = imageFor(id);
    // The size reported back is the size before any scaling.
    if (size)
        *size = image.size();
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty()) {
        // The target covers the requested box. For a 2000x1000 image and a 400x400 request it is
        // 800x400, so the image is shrunk to that size; images are never enlarged.
        const QSize target = image.size().scaled(requestedSize, Qt::KeepAspectRatioByExpanding);
        if (target.width() < image.width())
            image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace gurnbox
