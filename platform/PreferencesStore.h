#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <optional>

namespace gurnbox {

// The app's per-user key-value defaults, one JSON file in the data folder.
// Every write replaces the file atomically, so a crash leaves either the old
// or the new contents. One instance serves the whole app (shared()); tests
// make their own over a folder of their choice.
class PreferencesStore {
public:
    explicit PreferencesStore(QString filePath);

    // The store in the current data folder ("preferences.json").
    static PreferencesStore& shared();

    bool contains(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    // A data value (bytes); stored as Base64 text in the file.
    std::optional<QByteArray> dataValue(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setString(const QString& key, const QString& value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);

    QString filePath() const { return filePath_; }
    // Re-reads the file (another process may have written it).
    void reload();

private:
    void write(const QString& key, const QJsonValue& value);
    void persistLocked();

    QString filePath_;
    mutable QMutex mutex_;
    QJsonObject values_;
};

} // namespace gurnbox
