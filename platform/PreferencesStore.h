#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/Outcome.h"
#include "platform/PreferenceKeys.h"

namespace gurnbox {

// The app's per-user key-value defaults, one JSON file in the data folder.
// Every write replaces the file atomically, so a crash leaves either the old
// or the new contents. Several processes may share the file (the app and the
// command line): every change re-reads it under the data folder's lock and
// writes only its own key, so no process writes back another's stale view.
// The file may hold the image-edit key, so only its owner may read it.
// One instance serves the whole app (shared()); tests make their own over a
// folder of their choice.
class PreferencesStore {
public:
    explicit PreferencesStore(QString filePath);

    // The store in the current data folder ("preferences.json").
    static PreferencesStore& shared();

    // Through the keys of PreferenceKeys.h: the value, or the key's fallback
    // while it is absent or not of the key's type.
    template <class T>
    T get(const PreferenceKey<T>& key) const
    {
        return stored(key).value_or(key.fallback);
    }
    // Only a value actually stored with the key's type.
    template <class T>
    std::optional<T> stored(const PreferenceKey<T>& key) const;
    template <class T>
    void set(const PreferenceKey<T>& key, const std::type_identity_t<T>& value);

    // By name, whatever the type: for what the typed keys cannot say (a
    // file's raw contents in tests). contains, storedBytes and remove take
    // typed keys too.
    bool contains(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    // A data value (bytes); stored as strict Base64 text in the file. None
    // when absent or when the stored text is not exactly that.
    std::optional<QByteArray> dataValue(const QString& key) const;
    // The value exactly as the file holds it: a text's own characters, any
    // other value as its JSON. For keeping what could not be read.
    QByteArray storedBytes(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setString(const QString& key, const QString& value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    // setData that says whether the file took the value; when it did not,
    // the store keeps what the file holds.
    Outcome<void> writeData(const QString& key, const QByteArray& value);

    // Runs `work` holding the data folder's inter-process lock, with the
    // file freshly re-read: reads and writes inside it form one step that no
    // other process or thread can come between. Nests. Fails without running
    // `work` when the lock is refused (FolderLock::refusal).
    Outcome<void> exclusive(const std::function<void()>& work);

    QString filePath() const { return filePath_; }
    // Re-reads the file (another process may have written it).
    void reload();

private:
    Outcome<void> write(const QString& key, const QJsonValue& value);
    Outcome<void> persistLocked();

    QString filePath_;
    QRecursiveMutex exclusiveMutex_;
    int exclusiveDepth_ = 0;
    mutable QMutex mutex_;
    QJsonObject values_;
    // Fingerprint of the unreadable contents last copied aside.
    QByteArray keptUnreadable_;
    // Why the file may not be written over (it is no regular file, or it
    // could not be read and not be kept aside); empty when it may.
    QString untouchable_;
};

template <class T>
std::optional<T> PreferencesStore::stored(const PreferenceKey<T>& key) const
{
    if constexpr (std::is_same_v<T, bool>)
        return boolValue(key.name);
    else if constexpr (std::is_same_v<T, qint64>)
        return intValue(key.name);
    else if constexpr (std::is_same_v<T, QString>)
        return stringValue(key.name);
    else {
        static_assert(std::is_same_v<T, QByteArray>, "preferences hold flags, numbers, texts and data");
        return dataValue(key.name);
    }
}

template <class T>
void PreferencesStore::set(const PreferenceKey<T>& key, const std::type_identity_t<T>& value)
{
    if constexpr (std::is_same_v<T, bool>)
        setBool(key.name, value);
    else if constexpr (std::is_same_v<T, qint64>)
        setInt(key.name, value);
    else if constexpr (std::is_same_v<T, QString>)
        setString(key.name, value);
    else {
        static_assert(std::is_same_v<T, QByteArray>, "preferences hold flags, numbers, texts and data");
        setData(key.name, value);
    }
}

} // namespace gurnbox
