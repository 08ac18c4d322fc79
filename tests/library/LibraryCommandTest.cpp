#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "library/PhotoModel.h"
#include "library/PhotoSaveController.h"
#include "platform/PreferencesStore.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

struct CommandRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class LibraryCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString data() const { return dir.filePath("data"); }
    QString input() const { return dir.filePath("face.png"); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(test::gradientImage(64, 48).save(input()));
    }

    CommandRun gurnbox(const QStringList& args) const
    {
        QProcess process;
        process.start(GURNBOX_CLI, QStringList{"--data", data()} + args);
        process.waitForFinished(300000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    QJsonArray sections() const
    {
        const CommandRun run = gurnbox({"library", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object().value("sections").toArray();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(LibraryCommandTest, ApplySaveListExportDelete)
{
    EXPECT_TRUE(sections().isEmpty());
    for (const char* out : {"first.png", "second.png"}) {
        const CommandRun apply = gurnbox({"apply", "--style", "Noir", "--save", input(), "-o", dir.filePath(out)});
        ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    }

    const QJsonArray listed = sections();
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject section = listed[0].toObject();
    EXPECT_EQ(section.keys(), (QStringList{"category", "photos"}));
    EXPECT_EQ(section["category"].toString(), "Gurn Effects");
    const QJsonArray photos = section["photos"].toArray();
    ASSERT_EQ(photos.size(), 2);
    const QJsonObject newest = photos[0].toObject();
    EXPECT_EQ(newest.keys(), (QStringList{"category", "gptPrompt", "id", "image", "name"}));
    EXPECT_EQ(newest["name"].toString(), "Noir");
    EXPECT_EQ(newest["category"].toString(), "Gurn Effects");
    EXPECT_GE(newest["id"].toInteger(), photos[1].toObject()["id"].toInteger());
    const QString stored = QDir(data()).filePath("Documents/" + newest["image"].toString());
    ASSERT_TRUE(QFileInfo(stored).isFile());
    // Two saves within one second share the stem; the later one is numbered.
    EXPECT_TRUE(QRegularExpression("^[0-9]+_Noir(_[0-9]+)?\\.jpg$").match(newest["image"].toString()).hasMatch())
        << newest["image"].toString().toStdString();

    // The stored picture is the styled result, not the input, drawn as the
    // app's save screen on the default phone stores it.
    const QImage storedPicture(stored);
    EXPECT_EQ(storedPicture.size(),
              PhotoSaveController::snapshotPixelSize(QSize(64, 48), PhotoSaveController::phonePictureArea,
                                                     PhotoSaveController::phoneScale));
    EXPECT_GT(test::maxChannelDifference(storedPicture.scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                             .convertToFormat(QImage::Format_RGB32),
                                         QImage(input()).convertToFormat(QImage::Format_RGB32)),
              20);

    // The two saves may share an id (see below): the file name names one.
    const QString picture = newest["image"].toString();
    const CommandRun exportJpeg = gurnbox({"library", "export", picture, "-o", dir.filePath("copy.jpg")});
    ASSERT_EQ(exportJpeg.exitCode, 0) << exportJpeg.err.toStdString();
    EXPECT_EQ(readFile(dir.filePath("copy.jpg")), readFile(stored));
    const CommandRun exportPng = gurnbox({"library", "export", picture, "-o", dir.filePath("copy.png")});
    ASSERT_EQ(exportPng.exitCode, 0) << exportPng.err.toStdString();
    EXPECT_EQ(QImage(dir.filePath("copy.png")).size(), storedPicture.size());

    const CommandRun removed = gurnbox({"library", "delete", picture});
    ASSERT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(stored));
    const QJsonArray after = sections();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].toObject()["photos"].toArray().size(), 1);

    const CommandRun unknown = gurnbox({"library", "delete", "12345"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains("no saved picture with id 12345"));
    const CommandRun unnamed = gurnbox({"library", "delete", "x.jpg"});
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_TRUE(unnamed.err.contains("no saved picture named x.jpg")) << unnamed.err.toStdString();
    EXPECT_EQ(gurnbox({"library", "delete"}).exitCode, 2);
    EXPECT_EQ(gurnbox({"library", "export", picture}).exitCode, 2) << "no -o";
}

TEST_F(LibraryCommandTest, ExportRefusesRecordsPointingOutside)
{
    QDir().mkpath(data());
    {
        PreferencesStore preferences(QDir(data()).filePath("preferences.json"));
        PhotoModel outside;
        outside.id = 7;
        outside.image = "../preferences.json";
        preferences.setData("userSavedVideos", encodePhotoList({outside}));
    }
    const CommandRun run = gurnbox({"library", "export", "7", "-o", dir.filePath("stolen.jpg")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Refused picture outside the documents folder: ../preferences.json"))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("stolen.jpg")));

    // Deleting it removes the record and touches no file.
    EXPECT_EQ(gurnbox({"library", "delete", "7"}).exitCode, 0);
    EXPECT_TRUE(QFileInfo(QDir(data()).filePath("preferences.json")).isFile());
    EXPECT_TRUE(sections().isEmpty());
}

// Ids are whole seconds, so two saves in one second share one: the id alone
// is refused with the pictures it could mean, and a file name picks one.
TEST_F(LibraryCommandTest, SharedIdsAreRefusedAndFileNamesPickOnePicture)
{
    const QString documents = QDir(data()).filePath("Documents");
    QDir().mkpath(documents);
    QList<PhotoModel> records;
    for (const QString name : {"7_Noir_2.jpg", "7_Noir.jpg"}) {
        ASSERT_TRUE(test::gradientImage(20, 10).save(QDir(documents).filePath(name)));
        PhotoModel record;
        record.id = 7;
        record.category = QStringLiteral("Gurn Effects");
        record.name = QStringLiteral("Noir");
        record.image = name;
        records << record;
    }
    {
        PreferencesStore preferences(QDir(data()).filePath("preferences.json"));
        preferences.setData("userSavedVideos", encodePhotoList(records));
    }

    for (const char* action : {"delete", "export"}) {
        QStringList args{"library", action, "7"};
        if (QByteArray(action) == "export")
            args << "-o" << dir.filePath("which.png");
        const CommandRun ambiguous = gurnbox(args);
        EXPECT_EQ(ambiguous.exitCode, 2) << action;
        EXPECT_TRUE(ambiguous.err.contains("7_Noir_2.jpg, 7_Noir.jpg")) << ambiguous.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("which.png")));
    ASSERT_EQ(sections()[0].toObject()["photos"].toArray().size(), 2);

    const CommandRun exported = gurnbox({"library", "export", "7_Noir.jpg", "-o", dir.filePath("older.jpg")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(readFile(dir.filePath("older.jpg")), readFile(QDir(documents).filePath("7_Noir.jpg")));

    const CommandRun removed = gurnbox({"library", "delete", "7_Noir.jpg"});
    ASSERT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(documents).filePath("7_Noir.jpg")));
    EXPECT_TRUE(QFileInfo::exists(QDir(documents).filePath("7_Noir_2.jpg")));
    const QJsonArray left = sections()[0].toObject()["photos"].toArray();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].toObject()["image"].toString(), "7_Noir_2.jpg");

    // Now the id names one picture only.
    EXPECT_EQ(gurnbox({"library", "delete", "7"}).exitCode, 0);
    EXPECT_TRUE(sections().isEmpty());
}

TEST_F(LibraryCommandTest, ConcurrentSavesKeepEveryRecordAndPicture)
{
    // Six saves of one style at once: same second, same file name stem, one
    // preferences file.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 6; ++i) {
        auto process = std::make_unique<QProcess>();
        process->start(GURNBOX_CLI, {"--data", data(), "apply", "--style", "Noir", "--save", input(), "-o",
                                     dir.filePath(QStringLiteral("out-%1.png").arg(i))});
        runs.push_back(std::move(process));
    }
    int saved = 0;
    for (auto& process : runs) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        saved += int(process->readAllStandardOutput().count("saved "));
    }
    EXPECT_EQ(saved, 6);
    const QJsonArray listed = sections();
    ASSERT_EQ(listed.size(), 1);
    const QJsonArray photos = listed[0].toObject()["photos"].toArray();
    EXPECT_EQ(photos.size(), 6);
    QSet<QString> names;
    for (const QJsonValue& photo : photos)
        names.insert(photo.toObject()["image"].toString());
    EXPECT_EQ(names.size(), 6) << "every record has a picture of its own";
    const QStringList files = QDir(QDir(data()).filePath("Documents")).entryList({"*.jpg"}, QDir::Files);
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), names);
}

TEST_F(LibraryCommandTest, ListingEscapesControlCharactersAndExportStaysInTheLibrary)
{
    QDir().mkpath(QDir(data()).filePath("Documents"));
    // A link planted among the pictures, pointing at a file outside.
    const QString secret = dir.filePath("secret.jpg");
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not for export");
    file.close();
    ASSERT_TRUE(QFile::link(secret, QDir(data()).filePath("Documents/planted.jpg")));
    {
        PreferencesStore preferences(QDir(data()).filePath("preferences.json"));
        PhotoModel planted;
        planted.id = 9;
        planted.category = "Cartoon\x1b[2J";
        planted.name = "Pixar\nrm -rf";
        planted.image = "planted.jpg";
        preferences.setData("userSavedVideos", encodePhotoList({planted}));
    }

    const CommandRun listed = gurnbox({"library"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_FALSE(listed.out.contains('\x1b'));
    EXPECT_TRUE(listed.out.contains("Cartoon\\u001b[2J")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("Pixar\\u000arm -rf")) << listed.out.toStdString();
    EXPECT_EQ(listed.out.count('\n'), 2) << listed.out.toStdString();

    for (const char* target : {"stolen.jpg", "stolen.png"}) {
        const CommandRun run = gurnbox({"library", "export", "9", "-o", dir.filePath(target)});
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_TRUE(run.err.contains("outside the library")) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(target))) << target;
    }
}
