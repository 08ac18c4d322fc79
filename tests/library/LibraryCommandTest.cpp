/*
 * Runs the command-line program built as GURNBOX_CLI as a child process on a fresh temporary data
 * folder and checks what it prints, its exit codes and what it leaves on disk. The library is kept
 * in two places that tests read or plant directly: records encoded under "userSavedVideos" in
 * preferences.json, and pictures in the Documents folder of the data folder. The tests cover
 * saving through apply, JSON listing, export and delete by id or file name, concurrent saves, the
 * lock file, recovery after killed commands, unwritable files, planted special files and
 * unreadable preferences. Exit code 1 marks a failed action; 2 marks a usage error or an ambiguous
 * id.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "library/PhotoModel.h"
#include "library/PhotoSaveController.h"
#include "platform/EffectImage.h"
#include "platform/PreferencesStore.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

// exitCode stays -1 when the child did not exit normally, for example when it crashed, so a crash
// is never read as success.
struct CommandRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Each test gets its own temporary folder. SetUp writes only the 64×48 gradient input; the data
// folder is left for the program or the test to create.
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

    // Every run passes --data before the test's own arguments and waits up to 300000 ms, five
    // minutes, so slow style runs do not fail on time alone.
    CommandRun gurnbox(const QStringList& args) const
    {
        QProcess process;
        process.start(GURNBOX_CLI, QStringList{"--data", data()} + args);
        process.waitForFinished(300000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    // A failed listing is recorded as a test failure, but the parse still returns a value: output
    // that is not JSON gives an empty array.
    QJsonArray sections() const
    {
        const CommandRun run = gurnbox({"library", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object().value("sections").toArray();
    }

    // A file that cannot be opened reads as empty bytes, so comparing a missing file with real
    // content fails.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(LibraryCommandTest, ApplySaveListExportDelete)
{
    // A data folder that does not exist yet lists no sections.
    EXPECT_TRUE(sections().isEmpty());
    for (const char* out : {"first.png", "second.png"}) {
        const CommandRun apply = gurnbox({"apply", "--style", "Noir", "--save", input(), "-o", dir.filePath(out)});
        ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    }

    const QJsonArray listed = sections();
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject section = listed[0].toObject();
    // QJsonObject keeps its keys sorted, so the expected lists are in alphabetical order and must
    // hold exactly these keys.
    EXPECT_EQ(section.keys(), (QStringList{"category", "photos"}));
    EXPECT_EQ(section["category"].toString(), "Gurn Effects");
    const QJsonArray photos = section["photos"].toArray();
    ASSERT_EQ(photos.size(), 2);
    const QJsonObject newest = photos[0].toObject();
    EXPECT_EQ(newest.keys(), (QStringList{"category", "gptPrompt", "id", "image", "kind", "name"}));
    EXPECT_EQ(newest["name"].toString(), "Noir");
    EXPECT_EQ(newest["category"].toString(), "Gurn Effects");
    // Photos are listed newest first, so ids never rise down the list; equal ids are allowed
    // because ids are whole seconds.
    EXPECT_GE(newest["id"].toInteger(), photos[1].toObject()["id"].toInteger());
    const QString stored = QDir(data()).filePath("Documents/" + newest["image"].toString());
    ASSERT_TRUE(QFileInfo(stored).isFile());
    // Two saves within one second share the stem; the later one is numbered.
    EXPECT_TRUE(QRegularExpression("^[0-9]+_Noir(_[0-9]+)?\\.jpg$").match(newest["image"].toString()).hasMatch())
        << newest["image"].toString().toStdString();

    // The stored picture is the styled result, not the input, drawn as the
    // app's save screen on the default phone stores it.
    const QImage storedPicture(stored);
    // The stored picture has the size the save screen gives the 64×48 input at the phone's picture
    // area and scale, not the input's size.
    EXPECT_EQ(storedPicture.size(),
              PhotoSaveController::snapshotPixelSize(QSize(64, 48), PhotoSaveController::phonePictureArea,
                                                     PhotoSaveController::phoneScale));
    // Scaled back to 64×48, some channel differs from the input by more than 20, which shows the
    // style was applied rather than the input copied.
    EXPECT_GT(test::maxChannelDifference(storedPicture.scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                             .convertToFormat(QImage::Format_RGB32),
                                         QImage(input()).convertToFormat(QImage::Format_RGB32)),
              20);

    // The two saves may share an id (see below): the file name names one.
    const QString picture = newest["image"].toString();
    // Exporting to .jpg copies the stored bytes unchanged. Exporting to .png decodes and
    // re-encodes, so only the size is compared.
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

    // An id or name that matches no record is a failed action (exit 1), while a missing argument
    // or a missing -o is a usage error (exit 2).
    const CommandRun unknown = gurnbox({"library", "delete", "12345"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains("no saved picture with id 12345"));
    const CommandRun unnamed = gurnbox({"library", "delete", "x.jpg"});
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_TRUE(unnamed.err.contains("no saved picture named x.jpg")) << unnamed.err.toStdString();
    EXPECT_EQ(gurnbox({"library", "delete"}).exitCode, 2);
    EXPECT_EQ(gurnbox({"library", "export", picture}).exitCode, 2) << "no -o";
}

// A record whose image climbs out of Documents with ".." is refused on export with exit 1, and no
// output file is made.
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
    // The delete drops only the record: preferences.json, which the path pointed at, is still
    // there.
    EXPECT_TRUE(QFileInfo(QDir(data()).filePath("preferences.json")).isFile());
    EXPECT_TRUE(sections().isEmpty());
}

// Ids are whole seconds, so two saves in one second share one: the id alone
// is refused with the pictures it could mean, and a file name picks one.
TEST_F(LibraryCommandTest, SharedIdsAreRefusedAndFileNamesPickOnePicture)
{
    // Two records share id 7 and are stored with "7_Noir_2.jpg" first. The refusal lists both
    // names in that order.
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

    // Both actions fail with exit 2 on the shared id. Export gets an -o as well, so the refusal is
    // not a missing-argument error.
    for (const char* action : {"delete", "export"}) {
        QStringList args{"library", action, "7"};
        if (QByteArray(action) == "export")
            args << "-o" << dir.filePath("which.png");
        const CommandRun ambiguous = gurnbox(args);
        EXPECT_EQ(ambiguous.exitCode, 2) << action;
        EXPECT_TRUE(ambiguous.err.contains("7_Noir_2.jpg, 7_Noir.jpg")) << ambiguous.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("which.png")));
    // Neither refused action touched a record or wrote the export target.
    ASSERT_EQ(sections()[0].toObject()["photos"].toArray().size(), 2);

    const CommandRun exported = gurnbox({"library", "export", "7_Noir.jpg", "-o", dir.filePath("older.jpg")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(readFile(dir.filePath("older.jpg")), readFile(QDir(documents).filePath("7_Noir.jpg")));

    // Deleting by file name removes only that picture and its record; the other record with the
    // same id stays.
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

// Six processes started together share one second, one file-name stem and one preferences file.
// Each must report "saved " once and add its own record with a distinct picture.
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
    // The set of JPEG files must equal the set of record names, so no picture was overwritten,
    // orphaned or left without its file.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), names);
}

// A symbolic link inside Documents points to a file outside the data folder. A planted record
// names it and holds an escape character in its category and a newline in its name.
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

    // Both targets are refused: .jpg, which copies bytes, and .png, which decodes, so neither path
    // follows the link out of the library.
    for (const char* target : {"stolen.jpg", "stolen.png"}) {
        const CommandRun run = gurnbox({"library", "export", "9", "-o", dir.filePath(target)});
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_TRUE(run.err.contains("outside the library")) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(target))) << target;
    }
}

namespace {

// Makes a file or folder unchangeable for the command, also for a test run
// as root (whom no mode stops): the immutable attribute, else the mode.
class Unchangeable {
public:
    // As root, mode bits stop nothing, so the immutable attribute is set with chattr. For other
    // users, every write bit is cleared and the old mode is kept for restoring. made_ records
    // whether either step worked.
    explicit Unchangeable(QString path) : path_(std::move(path))
    {
        if (::geteuid() == 0) {
            attribute_ = QProcess::execute("chattr", {"+i", path_}) == 0;
            made_ = attribute_;
        } else {
            mode_ = QFile::permissions(path_);
            made_ = QFile::setPermissions(path_, mode_ & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                           QFileDevice::WriteGroup | QFileDevice::WriteOther));
        }
    }
    // Undoes only what the constructor did, so a guard that failed leaves the file alone. Because
    // each guard lives within one loop pass, every case starts with the file changeable again.
    ~Unchangeable()
    {
        if (attribute_)
            QProcess::execute("chattr", {"-i", path_});
        else if (made_)
            QFile::setPermissions(path_, mode_);
    }
    bool made() const { return made_; }

private:
    QString path_;
    bool made_ = false;
    bool attribute_ = false;
    QFileDevice::Permissions mode_;
};

} // namespace

// The test holds the data folder's lock with tryLock(0). A delete started meanwhile must still be
// running after 2000 ms, and until the lock is released the picture and its record must both be
// there.
TEST_F(LibraryCommandTest, ADeleteWaitingForTheLockHasTouchedNothingYet)
{
    ASSERT_EQ(gurnbox({"apply", "--effect", "Normal", "--save", input(), "-o", dir.filePath("out.png")}).exitCode, 0);
    const QString picture = sections()[0].toObject()["photos"].toArray()[0].toObject()["image"].toString();
    const QString stored = QDir(data()).filePath("Documents/" + picture);

    QLockFile held(QDir(data()).filePath(".gurnbox.lock"));
    ASSERT_TRUE(held.tryLock(0));
    QProcess deleting;
    deleting.start(GURNBOX_CLI, {"--data", data(), "library", "delete", picture});
    EXPECT_FALSE(deleting.waitForFinished(2000)) << "it waits for the lock";
    // Killed now, it would leave the library as it was.
    EXPECT_TRUE(QFileInfo::exists(stored));
    // The listing succeeds while the lock is held, so reading the library does not wait for the
    // lock.
    EXPECT_EQ(sections()[0].toObject()["photos"].toArray().size(), 1);

    held.unlock();
    // Once the lock is released, the waiting delete runs to the end, removing both the file and
    // the record.
    ASSERT_TRUE(deleting.waitForFinished(60000));
    EXPECT_EQ(deleting.exitCode(), 0) << deleting.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(stored));
    EXPECT_TRUE(sections().isEmpty());
}

TEST_F(LibraryCommandTest, WhatAKilledSaveOrDeleteLeftIsSettledByTheNextCommand)
{
    // Four leftovers are planted: a ".saving-" file with no record, one whose record exists, a
    // ".deleting-" file whose record still exists, and a plain picture with no record.
    const QDir documents(QDir(data()).filePath("Documents"));
    QDir().mkpath(documents.path());
    const QByteArray jpeg = EffectImage(test::gradientImage(20, 10)).encoded("jpg");
    auto put = [&](const QString& name) {
        QFile file(documents.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
    };
    // Killed before its record was written; after it; a delete killed after
    // it set the picture aside; and a booth capture, which has no record.
    put(".saving-1_Noir.jpg");
    put(".saving-2_Noir.jpg");
    put(".deleting-3_Noir.jpg");
    put("4_user.jpg");
    {
        PreferencesStore preferences(QDir(data()).filePath("preferences.json"));
        QList<PhotoModel> records;
        for (const QString name : {"2_Noir.jpg", "3_Noir.jpg"}) {
            PhotoModel record;
            // The id is the name's first character: "2_Noir.jpg" gives 2, "3_Noir.jpg" gives 3.
            record.id = name.left(1).toLongLong();
            record.category = QStringLiteral("Gurn Effects");
            record.name = QStringLiteral("Noir");
            record.image = name;
            records << record;
        }
        preferences.setData("userSavedVideos", encodePhotoList(records));
    }

    // Any command that takes the lock settles the leftovers first. Here it is a save, which adds
    // one picture of its own.
    const CommandRun save = gurnbox({"apply", "--effect", "Normal", "--save", input(), "-o", dir.filePath("out.png")});
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();

    QStringList listed;
    for (const QJsonValue& section : sections())
        for (const QJsonValue& photo : section.toObject()["photos"].toArray())
            listed << photo.toObject()["image"].toString();
    // Two records are left: the new save, listed first, and 2_Noir.jpg. The record whose picture
    // was being deleted is gone.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[1], "2_Noir.jpg") << "the save whose record was written is finished";
    EXPECT_EQ(readFile(documents.filePath("2_Noir.jpg")), jpeg);
    QStringList files = documents.entryList(QDir::Files | QDir::Hidden);
    files.sort();
    // On disk, the finished save's file lost its ".saving-" prefix, the other ".saving-" and
    // ".deleting-" files are gone, and the recordless 4_user.jpg is kept.
    QStringList expected{"2_Noir.jpg", "4_user.jpg", listed[0]};
    expected.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(LibraryCommandTest, AChangeThatCannotBeWrittenIsNotReportedAsDone)
{
    // One saved picture is needed first, so that both delete cases have something to remove.
    ASSERT_EQ(gurnbox({"apply", "--effect", "Normal", "--save", input(), "-o", dir.filePath("out.png")}).exitCode, 0);
    const QString picture = sections()[0].toObject()["photos"].toArray()[0].toObject()["image"].toString();
    const QString documents = QDir(data()).filePath("Documents");
    const QString preferences = QDir(data()).filePath("preferences.json");
    const auto filesInDocuments = [&] { return QDir(documents).entryList(QDir::Files | QDir::Hidden); };

    struct Case {
        const char* what;
        QString unchangeable;
        QStringList args;
        QString error;
    };
    // The same picture serves every case, since each case is expected to fail and leave it in
    // place.
    const Case cases[] = {
        {"a save with the records unwritable",
         preferences,
         {"apply", "--effect", "Normal", "--save", input(), "-o", dir.filePath("second.png")},
         "cannot write the library's records to " + preferences},
        {"a delete with the pictures unchangeable",
         documents,
         {"library", "delete", picture},
         "cannot delete the picture " + QDir(documents).filePath(picture)},
        {"a delete with the records unwritable",
         preferences,
         {"library", "delete", picture},
         "cannot write the library's records to " + preferences},
    };
    for (const Case& c : cases) {
        const QByteArray recordsBefore = readFile(preferences);
        const QStringList filesBefore = filesInDocuments();
        const Unchangeable guard(c.unchangeable);
        // GTEST_SKIP ends the test here, and the guard's destructor still restores the file.
        if (!guard.made())
            GTEST_SKIP() << "cannot make " << c.unchangeable.toStdString() << " unchangeable here";
        const CommandRun run = gurnbox(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.err.contains(c.error.toUtf8())) << c.what << ": " << run.err.toStdString();
        EXPECT_FALSE(run.out.contains("saved") || run.out.contains("deleted")) << c.what;
        EXPECT_EQ(readFile(preferences), recordsBefore) << c.what;
        // Comparing the file list shows that a failed save leaves no picture and that a failed
        // delete keeps its picture: picture and record change together or not at all.
        EXPECT_EQ(filesInDocuments(), filesBefore) << c.what << ": picture and record together or neither";
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("second.png"))) << "nothing of a failed save is kept";
}

// Special files are planted where the program expects regular ones. A FIFO opened for reading
// would block until a writer came, so each run must finish within 15000 ms and print a "not a
// regular file" error.
TEST_F(LibraryCommandTest, PlantedFilesNeverHoldACommand)
{
    const QDir folder(data());
    QDir().mkpath(folder.filePath("Documents"));
    {
        PreferencesStore preferences(folder.filePath("preferences.json"));
        PhotoModel record;
        record.id = 5;
        record.image = QStringLiteral("5_Noir.jpg");
        preferences.setData("userSavedVideos", encodePhotoList({record}));
    }
    const auto fifo = [](const QString& path) {
        QFile::remove(path);
        // Any existing file at the path is removed first, since mkfifo fails on a path that is
        // taken; the FIFO is made with mode 0600.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto folderAt = [](const QString& path) { return QDir().mkpath(path); };
    struct Case {
        const char* what;
        QString planted;
        std::function<bool(const QString&)> plant;
        QStringList args;
        int exitCode;
        QString error;
    };
    const QStringList save{"apply", "--effect", "Normal", "--save", input(), "-o", dir.filePath("out.png")};
    const QString lock = folder.filePath(".gurnbox.lock");
    // The lock and the picture cases stop the command with exit 1. A planted notifications or
    // preferences file is reported but the command still exits 0.
    const Case cases[] = {
        {"a FIFO as the lock", lock, fifo, save, 1, "the lock file " + lock + " is not a regular file"},
        {"a folder as the lock", lock, folderAt, save, 1, "the lock file " + lock + " is not a regular file"},
        {"a FIFO as a picture", folder.filePath("Documents/5_Noir.jpg"), fifo,
         QStringList{"library", "export", "5", "-o", dir.filePath("copy.png")}, 1, "is not a regular file"},
        {"a FIFO as the notifications", folder.filePath("notifications.json"), fifo, QStringList{"reminder", "status"},
         0, "is not a regular file"},
        {"a FIFO as the preferences", folder.filePath("preferences.json"), fifo, QStringList{"quota"}, 0,
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.plant(c.planted)) << c.what;
        QElapsedTimer elapsed;
        elapsed.start();
        const CommandRun run = gurnbox(c.args);
        EXPECT_LT(elapsed.elapsed(), 15000) << c.what;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.error.toUtf8())) << c.what << ": " << run.err.toStdString();
        // Each planted file is removed before the next case, because two cases plant at the same
        // lock path.
        QFileInfo(c.planted).isDir() ? QDir(c.planted).removeRecursively() : QFile::remove(c.planted);
    }
    // The saves refused over the lock wrote no output.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.png")));

    // The file camera's picture, planted as a FIFO.
    const QString camera = dir.filePath("camera.jpg");
    ASSERT_TRUE(fifo(camera));
    // The child inherits this environment, so the camera file is the FIFO. The variable is unset
    // right after, so later runs are not affected.
    qputenv("GURNBOX_CAMERA", QFile::encodeName(camera));
    QElapsedTimer elapsed;
    elapsed.start();
    const CommandRun cameras = gurnbox({"cameras"});
    qunsetenv("GURNBOX_CAMERA");
    EXPECT_LT(elapsed.elapsed(), 15000);
    EXPECT_TRUE(cameras.err.contains("cannot use " + camera.toUtf8() + ": not a regular file"))
        << cameras.err.toStdString();
}

// Two preferences files that cannot be read as a whole are stored: one cut short, and one where a
// NUL byte hides the rest. A save must still succeed, and it must keep an exact copy named
// preferences.json-*.unreadable.
TEST_F(LibraryCommandTest, UnreadablePreferencesAreKeptPrivately)
{
    const QString preferences = QDir(data()).filePath("preferences.json");
    const QByteArray cases[] = {
        QByteArray(R"({"OpenAIAPIKey": "sk-secret", )"),
        // The JSON reader stops at the NUL byte: all the rest would be lost.
        QByteArray(R"({"OpenAIAPIKey": "sk-secret"})") + '\0' + R"({"userSavedVideos": "kept"})",
    };
    for (const QByteArray& stored : cases) {
        // The data folder is wiped for each case, so exactly one copy is expected.
        QDir(data()).removeRecursively();
        QDir().mkpath(data());
        QFile file(preferences);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored);
        file.close();
        // The original is readable and writable by its owner only; the copy must be no wider.
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        const CommandRun run =
            gurnbox({"apply", "--effect", "Normal", "--save", input(), "-o", dir.filePath("out.png")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList copies = QDir(data()).entryList({"preferences.json-*.unreadable"}, QDir::Files);
        ASSERT_EQ(copies.size(), 1) << run.err.toStdString();
        const QString copy = QDir(data()).filePath(copies.first());
        EXPECT_EQ(readFile(copy), stored);
        // Qt reports the current user's access through the User bits, so those are masked out and
        // only owner, group and other bits are compared.
        EXPECT_EQ(QFile::permissions(copy) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << "the copy may hold the key: its owner's only";
    }
}
