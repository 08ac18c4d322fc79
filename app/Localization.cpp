/*
 * Loads one key-to-text JSON table for each wanted language and answers a lookup by trying the
 * tables in order. Each load replaces all the tables, so a later call drops the languages loaded
 * before.
 */
#include "app/Localization.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace gurnbox {

Localization& Localization::shared()
{
    // Allocated and never deleted, so it is still there during static destruction.
    static Localization* instance = new Localization;
    return *instance;
}

void Localization::load(const QString& folder, const QStringList& languages)
{
    tables_.clear();
    QStringList wanted;
    for (const QString& language : languages) {
        // Cuts a tag to its base language: "de-AT" and "de_CH" both give "de", and a repeat keeps
        // its first place.
        const QString code = language.section('-', 0, 0).section('_', 0, 0).toLower();
        if (!code.isEmpty() && !wanted.contains(code))
            wanted.append(code);
    }
    // English is appended last unless already listed, so an "en" among the user's languages keeps
    // its earlier rank.
    if (!wanted.contains("en"))
        wanted.append("en");
    for (const QString& code : wanted) {
        QFile file(QDir(folder).filePath(code + ".json"));
        // A missing file is skipped silently; only a table that does not parse as an object is
        // logged.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto document = QJsonDocument::fromJson(file.readAll());
        if (!document.isObject()) {
            logProblem(lcApp, "Localization: unreadable table " + file.fileName());
            continue;
        }
        QHash<QString, QString> table;
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            table.insert(it.key(), it.value().toString());
        tables_.append(table);
    }
}

void Localization::loadDefault()
{
    load(QDir(Resources::root()).filePath("texts"), QLocale::system().uiLanguages());
}

QString Localization::text(const QString& key) const
{
    for (const auto& table : tables_) {
        const auto found = table.constFind(key);
        if (found != table.constEnd())
            return *found;
    }
    return key;
}

} // namespace gurnbox
