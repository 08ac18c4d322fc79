/*
 * Looks up the image-edit key and service root, taking the environment variable first and falling
 * back to the stored preference or the public service. usableApiKey judges the trimmed key with
 * checkApiKey. endpointFor strips trailing slashes before adding the edits path.
 */
#include "styling/imageedit/ImageEditSettings.h"

#include "platform/PreferencesStore.h"

namespace gurnbox {

QString ImageEditSettings::apiKey()
{
    const QString fromEnvironment = qEnvironmentVariable("OPENAI_API_KEY").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return PreferencesStore::shared().get(preference::imageEditKey).trimmed();
}

Outcome<void> ImageEditSettings::checkApiKey(const QString& key)
{
    if (key.isEmpty())
        return Failure(QStringLiteral("no image-edit key: set OPENAI_API_KEY"));
    for (const QChar c : key) {
        // Line breaks are tested before the control category, so CR or LF gets the line-break
        // message even though both are control characters too.
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return Failure(QStringLiteral("the image-edit key holds a line break"));
        if (c.category() == QChar::Other_Control)
            return Failure(QStringLiteral("the image-edit key holds a control character"));
    }
    return {};
}

Outcome<QString> ImageEditSettings::usableApiKey()
{
    const QString key = apiKey();
    if (Outcome<void> usable = checkApiKey(key); !usable)
        return usable.failure();
    return key;
}

QUrl ImageEditSettings::endpoint()
{
    const QString root = qEnvironmentVariable("OPENAI_BASE_URL").trimmed();
    return endpointFor(root.isEmpty() ? QStringLiteral("https://api.openai.com") : root);
}

QUrl ImageEditSettings::endpointFor(const QString& root)
{
    QString base = root;
    while (base.endsWith('/'))
        base.chop(1);
    if (base.endsWith(QLatin1String("/v1")))
        return QUrl(base + QStringLiteral("/images/edits"));
    return QUrl(base + QStringLiteral("/v1/images/edits"));
}

} // namespace gurnbox
