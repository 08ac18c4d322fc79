#include "platform/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace gurnbox {
namespace {
QMutex mutex;
QString chosen;

QString defaultRoot()
{
    // An installed program uses the resources installed with it, wherever it
    // is started from; GURNBOX_RESOURCES serves programs run from elsewhere
    // (tests, other build folders), and a build falls back to its source tree.
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + "/../share/gurnbox";
        if (QFileInfo::exists(installed + "/Filters.plist"))
            return installed;
    }
    const QString fromEnv = qEnvironmentVariable("GURNBOX_RESOURCES");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStringLiteral(GURNBOX_RESOURCES_DIR);
}
} // namespace

QString Resources::root()
{
    QMutexLocker lock(&mutex);
    if (chosen.isEmpty())
        chosen = QDir(defaultRoot()).absolutePath();
    return chosen;
}

void Resources::setRoot(const QString& path)
{
    QMutexLocker lock(&mutex);
    chosen = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

QString Resources::path(const QString& name)
{
    // Names are relative to the resources folder; an absolute one (which
    // QDir would take as it is) or one that climbs out never leaves it.
    if (name.isEmpty() || name.contains(QLatin1String("..")) || QDir::isAbsolutePath(name))
        return {};
    // Resources are named flat; on disk they are sorted into sub-folders
    // (faces/, textures/, ...), which are searched after the root.
    const QDir base(root());
    const QString direct = base.filePath(name);
    if (QFileInfo(direct).isFile())
        return direct;
    for (const auto& folder : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString candidate = base.filePath(folder + "/" + name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

std::optional<EffectImage> Resources::image(const QString& name)
{
    QStringList candidates{name};
    if (QFileInfo(name).suffix().isEmpty())
        candidates = {name + ".png", name + ".jpg", name + ".jpeg"};
    for (const auto& candidate : candidates) {
        const QString file = path(candidate);
        if (!file.isEmpty())
            if (const Outcome<EffectImage> image = EffectImage::load(file))
                return *image;
    }
    return std::nullopt;
}

} // namespace gurnbox
