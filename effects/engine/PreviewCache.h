#pragma once
#include <QString>
#include <optional>

#include "platform/EffectImage.h"

namespace gurnbox {

// Finished launch previews kept on disk, so that a launch renders only what
// no earlier launch of the same catalogue, resources and program rendered.
// The previews of one version live in one folder named by its key; folders
// of other keys are removed when a cache is opened, so old versions do not
// pile up.
class PreviewCache {
public:
    PreviewCache(const QString& folder, const QString& key);

    // The cache in the data folder ("previews") for the resources in use and
    // the running program.
    static PreviewCache standard();
    // The version previews belong to: the catalogue's bytes, every resource
    // file's name, size and time, and the program's version and build.
    static QString currentKey();

    // Entry `index` of a list ("distortion" or "filter"); the catalogue is
    // part of the key, so an index names one record.
    std::optional<EffectImage> load(const QString& list, int index) const;
    void store(const QString& list, int index, const EffectImage& preview) const;

    const QString& path() const { return path_; }

private:
    QString fileFor(const QString& list, int index) const;

    QString path_;
};

} // namespace gurnbox
