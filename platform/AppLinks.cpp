/*
 * Builds the app's outward links in layers: the built-in values, then string fields of one JSON
 * file, then GURNBOX_STORE_LINK for the product page alone. fromFile starts from defaults(), so a
 * key that is absent or not a string keeps its built-in value, and current() applies the
 * environment last so it beats the file.
 */
#include "platform/AppLinks.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace gurnbox {

AppLinks AppLinks::defaults()
{
    return AppLinks{QStringLiteral("https://gurnbox.app/download"), QStringLiteral("https://jestreel.app/download"),
                    QStringLiteral("support@gurnbox.app"), QString(), QString()};
}

AppLinks AppLinks::fromFile(const QString& path)
{
    AppLinks links = defaults();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return links;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        logProblem(lcPlatform, "Links: " + path + " is not a JSON object; using the built-in links");
        return links;
    }
    const QJsonObject values = document.object();
    // A string replaces the field after trimming, even when that leaves it empty; a number, null
    // or object under the key keeps the default.
    const auto take = [&](const char* key, QString& field) {
        if (values.value(key).isString())
            field = values.value(key).toString().trimmed();
    };
    take("productPage", links.productPage);
    take("siblingAppPage", links.siblingAppPage);
    take("supportAddress", links.supportAddress);
    take("termsOfUse", links.termsOfUse);
    take("privacyPolicy", links.privacyPolicy);
    return links;
}

AppLinks AppLinks::current()
{
    AppLinks links = fromFile(DataFolder::filePath("links.json"));
    const QString storeLink = qEnvironmentVariable("GURNBOX_STORE_LINK");
    if (!storeLink.isEmpty())
        links.productPage = storeLink;
    return links;
}

} // namespace gurnbox
