#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

namespace gurnbox {

// Remote configuration. Without a configuration service the "fetched"
// values come from "remote-config.json" in the data folder when it exists;
// otherwise the fetch fails and the defaults stay. Nothing in the app reads
// these values.
class RemoteConfig {
public:
    void setDefaults(const QHash<QString, QVariant>& defaults);
    // expiration 0 means always fetch. The completion gets success.
    void fetch(double expirationSeconds, const std::function<void(bool)>& completion);
    bool activate();
    QString stringValue(const QString& key) const;

private:
    QHash<QString, QVariant> defaults_;
    QHash<QString, QVariant> fetched_;
    QHash<QString, QVariant> active_;
};

} // namespace gurnbox
