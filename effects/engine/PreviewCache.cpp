#include "effects/engine/PreviewCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"

namespace gurnbox {
namespace {

// Qt maps a PNG quality to zlib's level as (100 - quality) · 9 / 91 (whole
// numbers): 89 is the highest quality that still compresses, at level 1.
constexpr double fastestPngQuality = 0.89;

void addFileStamp(QCryptographicHash& hash, const QFileInfo& file, const QString& name)
{
    hash.addData(name.toUtf8());
    hash.addData(QByteArray::number(file.size()));
    hash.addData(QByteArray::number(file.lastModified().toMSecsSinceEpoch()));
}

} // namespace

PreviewCache::PreviewCache(const QString& folder, const QString& key) : path_(QDir(folder).filePath(key))
{
    QDir parent(folder);
    for (const QString& old : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (old != key)
            QDir(parent.filePath(old)).removeRecursively();
    QDir().mkpath(path_);
}

PreviewCache PreviewCache::standard()
{
    return PreviewCache(DataFolder::filePath("previews"), currentKey());
}

QString PreviewCache::currentKey()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The catalogue by content: a reordered or renamed entry changes it.
    QFile catalogue(Resources::path("Filters.plist"));
    if (catalogue.open(QIODevice::ReadOnly))
        hash.addData(catalogue.readAll());
    // The faces and textures previews are made from, by name, size and time.
    const QDir root(Resources::root());
    QStringList files;
    QDirIterator walk(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    files.sort();
    for (const QString& file : files)
        addFileStamp(hash, QFileInfo(file), root.relativeFilePath(file));
    // The program: every shader and effect is compiled into it.
    if (QCoreApplication::instance()) {
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
        const QString program = QCoreApplication::applicationFilePath();
        addFileStamp(hash, QFileInfo(program), program);
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

QString PreviewCache::fileFor(const QString& list, int index) const
{
    return QDir(path_).filePath(QStringLiteral("%1-%2.png").arg(list).arg(index));
}

std::optional<EffectImage> PreviewCache::load(const QString& list, int index) const
{
    const QString file = fileFor(list, index);
    if (!QFileInfo::exists(file))
        return std::nullopt;
    // One that cannot be read is rendered again, as if it were missing.
    Outcome<EffectImage> preview = EffectImage::load(file);
    if (!preview)
        return std::nullopt;
    return std::move(preview).value();
}

void PreviewCache::store(const QString& list, int index, const EffectImage& preview) const
{
    // Zlib's fastest level: at its default level, compressing the previews
    // cost a cold launch as much as compiling every shader, to save a few
    // kilobytes a file. Still lossless, and as quick to read back. A preview
    // that cannot be kept is only rendered again at the next launch.
    (void)writeFileAtomically(fileFor(list, index), preview.encoded("png", fastestPngQuality));
}

} // namespace gurnbox
