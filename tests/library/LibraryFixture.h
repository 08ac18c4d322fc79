/*
 * Gives each library test its own temporary data folder, holding a preferences file and a
 * Documents folder, plus a clock that returns whatever `seconds` the test sets. Members are built
 * in declaration order, so `dir` exists before the paths are asked for, and `preferences` and
 * `files` exist before `store` binds to them. Tests move time by changing `seconds`, because the
 * clock reads it on every call.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "library/SavedPhotoStore.h"
#include "platform/PreferencesStore.h"

namespace gurnbox::test {

// A data folder of its own: preferences file, documents folder and a clock
// the test sets.
class LibraryFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    qint64 seconds = 1700000000;
    // Captures `this` and reads `seconds` at each call, so `++seconds` in a test changes the next
    // id or file name.
    SecondsClock clock = [this] { return seconds; };

    QString preferencesPath() const { return dir.filePath("preferences.json"); }
    QString documentsPath() const { return dir.filePath("Documents"); }

    std::unique_ptr<PreferencesStore> preferences = std::make_unique<PreferencesStore>(preferencesPath());
    ImageFileStore files{documentsPath(), clock};
    SavedPhotoStore store{*preferences, files};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Creates the Documents folder, because the image store writes into it and does not create
        // it here.
        QDir().mkpath(documentsPath());
    }

    QString document(const QString& name) const { return QDir(documentsPath()).filePath(name); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A failed ASSERT inside a void helper returns only from the helper; the calling test goes
        // on but is marked failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // What a delete said: "deleted", "no match", or why it failed.
    static QString deletion(const Outcome<bool>& outcome)
    {
        return !outcome ? outcome.error() : *outcome ? QStringLiteral("deleted") : QStringLiteral("no match");
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A missing or unopenable file reads as an empty array, so comparing it with expected
        // bytes fails instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Sets only id, category and image; every other field keeps its default, which leaves the optional
// ones absent.
inline PhotoModel photo(qint64 id, std::optional<QString> category, std::optional<QString> image = std::nullopt)
{
    PhotoModel p;
    p.id = id;
    p.category = std::move(category);
    p.image = std::move(image);
    return p;
}

} // namespace gurnbox::test
