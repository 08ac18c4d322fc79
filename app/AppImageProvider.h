#pragma once
#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>

#include "platform/EffectImage.h"

namespace gurnbox {

class AppDelegate;

// Pictures for the layouts, under "image://gurnbox/...":
//   asset/<name>       an image resource by name (style thumbnails, "_" pictures)
//   distortion/<name>  the launch-time preview of the distortion record <name>
//   effect/<name>      the launch-time preview of the colour filter <name>
// Preview URLs end in "?r=<n>", n counting the batches of previews handed
// over so far: a list rebuilt after a batch asks again for what changed.
//   library/<file>     a saved picture of the documents folder
//   held/<token>       a picture a screen holds in memory
class AppImageProvider : public QQuickImageProvider {
public:
    explicit AppImageProvider(AppDelegate& app);

    static QString assetUrl(const QString& name);
    static QString distortionUrl(const QString& name);
    static QString effectUrl(const QString& name);
    static QString libraryUrl(const QString& fileName);
    // Launch previews arrive while the window is up: later preview URLs differ.
    static void previewsArrived();

    // Keeps a picture for the layouts until released; returns its URL.
    static QString hold(const EffectImage& image);
    static void release(const QString& url);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The picture behind an id, without the window (tests).
    QImage imageFor(const QString& id) const;

private:
    AppDelegate& app_;
};

} // namespace gurnbox
