#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <optional>

namespace gurnbox {

// Thumbnails of library photos, made on two background threads and kept for
// the cache's life. The latest request is served first, so the cells the
// user has scrolled to come before those already scrolled past.
class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailCache(int side, QObject* parent = nullptr);
    ~ThumbnailCache() override;

    // The thumbnail when made; otherwise starts making it (once) and says
    // none. A file that cannot be read gives a null image.
    std::optional<QImage> thumbnail(const QString& path);
    int side() const { return side_; }

signals:
    void thumbnailReady(const QString& path);

private:
    int side_;
    QThreadPool pool_;
    QHash<QString, QImage> made_;
    QSet<QString> pending_;
    int nextPriority_ = 0;
};

} // namespace gurnbox
