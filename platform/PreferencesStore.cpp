/*
 * Holds the preferences file's JSON object in memory under mutex_; reload refreshes it and the
 * typed getters read from it. Every change goes through write, which runs inside exclusive. On the
 * outermost call, exclusive takes the folder lock and re-reads the file; write then sets or
 * removes one key, saves the whole object, and puts the old value back if saving fails. reload
 * also decides whether the file may be written over at all and records the reason in untouchable_.
 */
#include "platform/PreferencesStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/FolderLock.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/StrictBase64.h"
#include "platform/UnreadableCopy.h"

namespace gurnbox {
namespace {
// This prefix marks a string as Base64 bytes; dataValue gives none for a string without it.
const QString dataPrefix = QStringLiteral("data:base64,");
// These are all the group and other permission bits; a file with any of them set is narrowed to
// owner read and write.
constexpr QFileDevice::Permissions othersMayUse = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

PreferencesStore::PreferencesStore(QString filePath) : filePath_(std::move(filePath))
{
    reload();
}

PreferencesStore& PreferencesStore::shared()
{
    static PreferencesStore store(DataFolder::filePath("preferences.json"));
    return store;
}

void PreferencesStore::reload()
{
    QMutexLocker lock(&mutex_);
    // untouchable_ is cleared so that a file fixed since the last read may be written again.
    values_ = {};
    untouchable_.clear();
    // An absent file is an empty store; a symbolic link, even a dangling one, goes on to
    // readRegularFile instead.
    if (!QFileInfo(filePath_).exists() && !QFileInfo(filePath_).isSymLink())
        return;
    // Neither a FIFO, a folder nor a file that cannot be read is written over.
    const Outcome<QByteArray> read = readRegularFile(filePath_);
    if (!read) {
        untouchable_ = read.error();
        logProblem(lcPlatform, QStringLiteral("Preferences not read: ") + untouchable_);
        return;
    }
    const QByteArray& bytes = *read;
    // A file written before it was kept private is narrowed when met.
    if (QFile::permissions(filePath_) & othersMayUse)
        QFile::setPermissions(filePath_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // The JSON reader stops at a NUL byte and would let the rest go unseen.
    if (doc.isObject() && !bytes.contains('\0')) {
        values_ = doc.object();
        return;
    }
    // Never write over what we could not read: keep it beside the store,
    // once however often it is met.
    const QByteArray fingerprint = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // keptUnreadable_ survives reloads, so the same bad contents are copied only once. Once the
    // copy exists, untouchable_ stays empty and the next save replaces the file.
    if (fingerprint == keptUnreadable_)
        return;
    const QFileInfo info(filePath_);
    if (const auto copy = keepUnreadableCopy(info.absolutePath(), info.fileName(), bytes)) {
        keptUnreadable_ = fingerprint;
        logProblem(lcPlatform, QStringLiteral("Preferences unreadable, kept a copy at %1").arg(*copy));
    } else {
        // Without a copy, every save fails with this reason until a reload finds the file
        // otherwise.
        untouchable_ = QStringLiteral("%1 cannot be read and could not be kept aside").arg(filePath_);
        logProblem(lcPlatform, QStringLiteral("Preferences unreadable and not copied: %1").arg(filePath_));
    }
}

bool PreferencesStore::contains(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    return values_.contains(key);
}

std::optional<bool> PreferencesStore::boolValue(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const QJsonValue v = values_.value(key);
    if (v.isBool())
        return v.toBool();
    // Numbers read as flags too: 0 is false, and any other value, such as 0.5, is true.
    if (v.isDouble())
        return v.toDouble() != 0;
    return std::nullopt;
}

std::optional<qint64> PreferencesStore::intValue(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const QJsonValue v = values_.value(key);
    // JSON numbers are doubles, so a stored 2.9 truncates to 2, and a flag reads as 1 or 0.
    if (v.isDouble())
        return qint64(v.toDouble());
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return std::nullopt;
}

std::optional<QString> PreferencesStore::stringValue(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const QJsonValue v = values_.value(key);
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

std::optional<QByteArray> PreferencesStore::dataValue(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const QJsonValue v = values_.value(key);
    if (!v.isString() || !v.toString().startsWith(dataPrefix))
        return std::nullopt;
    return strictBase64Decode(v.toString().mid(dataPrefix.size()));
}

QByteArray PreferencesStore::storedBytes(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const QJsonValue v = values_.value(key);
    if (v.isString())
        return v.toString().toUtf8();
    if (v.isUndefined())
        return {};
    // A bare value cannot be a document of its own; an array wraps it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    // For a stored 3 the compact array is [3], and dropping the first and last byte leaves 3.
    return wrapped.mid(1, wrapped.size() - 2);
}

void PreferencesStore::setBool(const QString& key, bool value)
{
    (void)write(key, value);
}
void PreferencesStore::setInt(const QString& key, qint64 value)
{
    (void)write(key, double(value));
}
void PreferencesStore::setString(const QString& key, const QString& value)
{
    (void)write(key, value);
}
void PreferencesStore::setData(const QString& key, const QByteArray& value)
{
    (void)writeData(key, value);
}

Outcome<void> PreferencesStore::writeData(const QString& key, const QByteArray& value)
{
    return write(key, dataPrefix + QString::fromLatin1(value.toBase64()));
}

void PreferencesStore::remove(const QString& key)
{
    (void)write(key, QJsonValue::Undefined);
}

// Failures are logged here; the typed setters go on after them.
Outcome<void> PreferencesStore::write(const QString& key, const QJsonValue& value)
{
    Outcome<void> written;
    const Outcome<void> locked = exclusive([&] {
        QMutexLocker lock(&mutex_);
        // The old value, Undefined when the key is absent, lets a failed save put memory back to
        // what the file holds.
        const QJsonValue before = values_.value(key);
        const auto put = [this, &key](const QJsonValue& v) {
            if (v.isUndefined())
                values_.remove(key);
            else
                values_.insert(key, v);
        };
        put(value);
        written = persistLocked();
        if (!written)
            put(before);
    });
    // When the lock is refused, work never ran and written is still the default success, so the
    // refusal takes its place.
    if (!locked)
        written = locked;
    if (!written)
        logProblem(lcPlatform, QStringLiteral("Preferences not saved: %1").arg(written.error()));
    return written;
}

Outcome<void> PreferencesStore::exclusive(const std::function<void()>& work)
{
    QMutexLocker guard(&exclusiveMutex_);
    std::optional<FolderLock> folderLock;
    // Only the outermost call takes the folder lock and re-reads. Nested calls on the same thread
    // get past the recursive mutex and keep the view the outer call read. folderLock lives until
    // this call returns.
    if (exclusiveDepth_ == 0) {
        folderLock.emplace(QFileInfo(filePath_).absolutePath());
        if (folderLock->refusal())
            return Failure(*folderLock->refusal());
        // Re-reading under the lock means write changes only its own key on top of whatever other
        // processes saved.
        reload();
    }
    ++exclusiveDepth_;
    work();
    --exclusiveDepth_;
    return {};
}

Outcome<void> PreferencesStore::persistLocked()
{
    // This is called with mutex_ held. An untouchable file fails every save with the reason reload
    // recorded.
    if (!untouchable_.isEmpty())
        return Failure(untouchable_);
    // mkpath creates the data folder when it does not exist yet, so the first save can succeed.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    return writeFileAtomically(filePath_, QJsonDocument(values_).toJson(QJsonDocument::Indented),
                               FileAccess::OwnerOnly);
}

} // namespace gurnbox
