#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace gurnbox {

// Screen texts by key ("KShare", "KSave", "COkay" ...). Each language is one
// JSON table in the texts resources ("en.json", "de.json" ...): the user's
// language is read first, then English, and a key found nowhere shows as
// itself. A new language is a new file.
class Localization : public QObject {
    Q_OBJECT
public:
    static Localization& shared();

    // Loads the tables for these languages (most wanted first) from folder.
    void load(const QString& folder, const QStringList& languages);
    // The folder "texts" of the resources, for the system's languages.
    void loadDefault();

    Q_INVOKABLE QString text(const QString& key) const;
    // Layouts call t("KShare").
    Q_INVOKABLE QString t(const QString& key) const { return text(key); }

private:
    QList<QHash<QString, QString>> tables_;
};

} // namespace gurnbox
