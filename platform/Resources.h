#pragma once
#include <QString>
#include <optional>

#include "platform/EffectImage.h"

namespace gurnbox {

// The application's bundled resources: catalogues, textures, faces, fonts,
// layouts and texts. The root is --resources if given, else ../share/gurnbox
// beside the program, else GURNBOX_RESOURCES, else the source tree's folder.
class Resources {
public:
    static QString root();
    static void setRoot(const QString& path);
    // Path of a resource by file name (searched in the root, then in its
    // sub-folders), or empty when it does not exist. Names never lead out of
    // the folder: absolute names and ".." find nothing.
    static QString path(const QString& name);
    // Loads an image resource by name. A name without an extension is tried
    // as .png, .jpg and .jpeg in that order.
    static std::optional<EffectImage> image(const QString& name);
};

} // namespace gurnbox
