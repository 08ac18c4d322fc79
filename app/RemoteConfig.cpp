/*
 * Reads configuration from a JSON file in the data folder on fetch and serves string values from
 * the activated set, with defaults as the fallback.
 */
#include "app/RemoteConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace gurnbox {

void RemoteConfig::setDefaults(const QHash<QString, QVariant>& defaults)
{
    defaults_ = defaults;
}

// The expiration is ignored, so each fetch rereads the file; a failed read keeps the values
// fetched before.
void RemoteConfig::fetch(double, const std::function<void(bool)>& completion)
{
    QFile file(DataFolder::filePath("remote-config.json"));
    bool ok = false;
    if (file.open(QIODevice::ReadOnly)) {
        const auto document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject()) {
            fetched_ = document.object().toVariantHash();
            ok = true;
        }
    }
    if (!ok)
        logLine(lcApp, "Remote config: no configuration service on this device; defaults stay");
    if (completion)
        completion(ok);
}

bool RemoteConfig::activate()
{
    // This replaces rather than merges, so a key dropped from the file falls back to its default.
    active_ = fetched_;
    return true;
}

QString RemoteConfig::stringValue(const QString& key) const
{
    if (active_.contains(key))
        return active_.value(key).toString();
    return defaults_.value(key).toString();
}

} // namespace gurnbox
