#include "platform/PreferencesStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace gurnbox {
namespace {
const QString dataPrefix = QStringLiteral("data:base64,");
}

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
    values_ = {};
    QFile file(filePath_);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isObject()) {
        values_ = doc.object();
        return;
    }
    // Never write over what we could not read: keep it beside the store.
    const QString backup = filePath_ + ".unreadable";
    QFile::remove(backup);
    QFile::copy(filePath_, backup);
    logProblem(lcPlatform, QStringLiteral("Preferences unreadable, kept a copy at %1").arg(backup));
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
    if (v.isDouble())
        return v.toDouble() != 0;
    return std::nullopt;
}

std::optional<qint64> PreferencesStore::intValue(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const QJsonValue v = values_.value(key);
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
    return QByteArray::fromBase64(v.toString().mid(dataPrefix.size()).toLatin1());
}

void PreferencesStore::setBool(const QString& key, bool value) { write(key, value); }
void PreferencesStore::setInt(const QString& key, qint64 value) { write(key, double(value)); }
void PreferencesStore::setString(const QString& key, const QString& value) { write(key, value); }
void PreferencesStore::setData(const QString& key, const QByteArray& value)
{
    write(key, dataPrefix + QString::fromLatin1(value.toBase64()));
}

void PreferencesStore::remove(const QString& key)
{
    QMutexLocker lock(&mutex_);
    values_.remove(key);
    persistLocked();
}

void PreferencesStore::write(const QString& key, const QJsonValue& value)
{
    QMutexLocker lock(&mutex_);
    values_.insert(key, value);
    persistLocked();
}

void PreferencesStore::persistLocked()
{
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QString error;
    if (!writeFileAtomically(filePath_, QJsonDocument(values_).toJson(QJsonDocument::Indented), &error))
        logProblem(lcPlatform, QStringLiteral("Preferences not saved: %1").arg(error));
}

} // namespace gurnbox
