/*
 * Serves thumbnails from an in-memory map and starts at most one background job per path on the
 * cache's own two-thread pool. When a job ends, its callback moves the path from pending to made
 * and emits thumbnailReady, so the caller asks again and gets the image.
 */
#include "capture/ThumbnailCache.h"

#include "capture/PicturesLibrary.h"
#include "platform/BackgroundWork.h"

namespace gurnbox {

ThumbnailCache::ThumbnailCache(int side, QObject* parent) : QObject(parent), side_(side)
{
    pool_.setMaxThreadCount(2);
}

ThumbnailCache::~ThumbnailCache()
{
    // Work not yet started is dropped; running work finishes into nothing.
    pool_.clear();
    pool_.waitForDone();
}

std::optional<QImage> ThumbnailCache::thumbnail(const QString& path)
{
    if (const auto found = made_.constFind(path); found != made_.constEnd())
        return *found;
    if (pending_.contains(path))
        return std::nullopt;
    pending_.insert(path);
    const int side = side_;
    // Each request's priority is one higher than the last, which is what lets the most recent
    // request run before older ones.
    runInBackground<QImage>(
        this, [path, side] { return PicturesLibrary::thumbnail(path, side); },
        [this, path](QImage image) {
            pending_.remove(path);
            made_.insert(path, image);
            emit thumbnailReady(path);
        },
        &pool_, ++nextPriority_);
    return std::nullopt;
}

} // namespace gurnbox
