// gurnbox faces and apply --faces through the real command: what is found,
// what a picture without a face gives, and a face model that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/Resources.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::runCli;

class FacesCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Resources::path gives the bundled sample picture; an empty result stops the test here
        // rather than feeding an empty path to the command.
        face = Resources::path("Face1.jpg");
        ASSERT_FALSE(face.isEmpty());
        faceless = dir.filePath("faceless.png");
        // A 300 by 400 gradient holds nothing a detector can take for a face, so it serves as the
        // picture without one.
        ASSERT_TRUE(test::gradientImage(300, 400).save(faceless));
    }
    // Global options go before the command. They point the data folder into the temporary folder,
    // so caches the command writes there (data/cache) start empty for each test.
    QStringList global() const { return {"--data", dir.filePath("data")}; }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        // Gives an empty array when the file cannot be opened, so tests compare whole output files
        // byte for byte.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString face;
    QString faceless;
};

TEST_F(FacesCommands, FacesListsBoxPointsAndScore)
{
    const auto json = runCli(global() + QStringList{"faces", "--json", face});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // QJsonObject::keys is sorted, so comparing the whole list also proves there are no extra
    // fields.
    EXPECT_EQ(root.keys(), (QStringList{"faces", "height", "width"}));
    EXPECT_EQ(root.value("width").toInt(), 600);
    EXPECT_EQ(root.value("height").toInt(), 800);
    const QJsonArray found = root.value("faces").toArray();
    ASSERT_EQ(found.size(), 1);
    const QJsonObject first = found.first().toObject();
    EXPECT_EQ(first.keys(), (QStringList{"box", "points", "score"}));
    const QJsonArray box = first.value("box").toArray();
    ASSERT_EQ(box.size(), 4);
    // Box entries are x, y, width, height, as the nose check below uses box[0] + box[2] as the
    // right edge; the face must be over 100 pixels wide.
    EXPECT_GT(box[2].toInt(), 100);
    const QJsonArray points = first.value("points").toArray();
    ASSERT_EQ(points.size(), 68);
    // The nose tip lies inside the box.
    const QJsonArray nose = points[30].toArray();
    // Only the x coordinate is checked, against the left edge and the left edge plus width.
    EXPECT_GT(nose[0].toInt(), box[0].toInt());
    EXPECT_LT(nose[0].toInt(), box[0].toInt() + box[2].toInt());
    EXPECT_GT(first.value("score").toDouble(), 0);

    const auto text = runCli(global() + QStringList{"faces", face});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Plain text gives one line per face, so the single face found above gives one line.
    EXPECT_EQ(text.out.trimmed().split('\n').size(), 1) << text.out.toStdString();

    const auto none = runCli(global() + QStringList{"faces", "--json", faceless});
    ASSERT_EQ(none.exitCode, 0) << none.err.toStdString();
    // A picture with no face is not an error: exit 0 and an empty list.
    EXPECT_EQ(QJsonDocument::fromJson(none.out.toUtf8()).object().value("faces").toArray().size(), 0);
}

TEST_F(FacesCommands, WithoutAFaceApplyFacesDrawsWhatApplyDraws)
{
    // With no face found, --faces must fall back to exactly what the effect draws at its fixed
    // positions. The output names are reused and overwritten on each pass.
    for (const char* effect : {"Bug Eyes", "Bobble Head", "Swirl"}) {
        SCOPED_TRACE(effect);
        const QString plain = dir.filePath("plain.png");
        const QString followed = dir.filePath("followed.png");
        ASSERT_EQ(runCli(global() + QStringList{"apply", "--effect", effect, faceless, "-o", plain}).exitCode, 0);
        const auto result =
            runCli(global() + QStringList{"apply", "--effect", effect, "--faces", faceless, "-o", followed});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(bytes(plain), bytes(followed));
    }
}

TEST_F(FacesCommands, ApplyFacesMovesTheEffectOntoTheFace)
{
    // The face pasted in the bottom left quarter of a larger picture.
    QImage canvas(1200, 1600, QImage::Format_RGB32);
    canvas.fill(QColor(90, 120, 150));
    const QImage sample(face);
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x)
            canvas.setPixel(x, 800 + y, sample.pixel(x, y));
    const QString input = dir.filePath("offside.png");
    ASSERT_TRUE(canvas.save(input));
    const QString plain = dir.filePath("plain.png");
    const QString followed = dir.filePath("followed.png");
    ASSERT_EQ(runCli(global() + QStringList{"apply", "--effect", "Long Nose", input, "-o", plain}).exitCode, 0);
    ASSERT_EQ(
        runCli(global() + QStringList{"apply", "--effect", "Long Nose", "--faces", input, "-o", followed}).exitCode, 0);
    // Both results are converted to RGB32 so their pixels compare with the canvas in the same
    // format.
    const QImage fixed = QImage(plain).convertToFormat(QImage::Format_RGB32);
    const QImage fitted = QImage(followed).convertToFormat(QImage::Format_RGB32);
    // The fixed nose lens works on the middle of the picture, the fitted one
    // on the face's own nose: only the latter changes the face.
    const QRect faceArea(150, 800 + 250, 300, 350);
    auto meanChange = [&](const QImage& result) {
        double sum = 0;
        for (int y = faceArea.top(); y <= faceArea.bottom(); ++y)
            for (int x = faceArea.left(); x <= faceArea.right(); ++x)
                sum += std::abs(qGray(result.pixel(x, y)) - qGray(canvas.pixel(x, y)));
        return sum / (faceArea.width() * faceArea.height());
    };
    // On average the fixed lens moves that area by under half a grey level; the fitted one moves
    // it by over five.
    EXPECT_LT(meanChange(fixed), 0.5);
    EXPECT_GT(meanChange(fitted), 5);
}

TEST_F(FacesCommands, AFaceModelThatCannotBeReadSaysSoInOneLine)
{
    const QString garbage = dir.filePath("garbage.dat");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a landmark model");
    file.close();
    struct Case {
        QString model;
        const char* says;
    };
    // One case is a path to no file and one is a file that exists but is no model. Each must give
    // its own wording.
    for (const Case& c :
         {Case{dir.filePath("missing.dat"), "face model missing"}, Case{garbage, "face model unreadable"}}) {
        SCOPED_TRACE(c.says);
        auto environment = QProcessEnvironment::systemEnvironment();
        // The variable sets the model path for these runs only. The reference runs below leave it
        // out.
        environment.insert("GURNBOX_FACE_MODEL", c.model);

        const auto listed = runCli(global() + QStringList{"faces", face}, environment);
        // Listing faces cannot go on without the model: exit 1 and a single line on stderr.
        EXPECT_EQ(listed.exitCode, 1);
        EXPECT_EQ(listed.err.trimmed().split('\n').size(), 1) << listed.err.toStdString();
        EXPECT_TRUE(listed.err.contains(c.says)) << listed.err.toStdString();

        // The effect still runs, at its fixed positions.
        const QString plain = dir.filePath("plain.png");
        const QString followed = dir.filePath("followed.png");
        ASSERT_EQ(runCli(global() + QStringList{"apply", "--effect", "Bug Eyes", face, "-o", plain}).exitCode, 0);
        const auto applied = runCli(
            global() + QStringList{"apply", "--effect", "Bug Eyes", "--faces", face, "-o", followed}, environment);
        // Apply still succeeds, warns in exactly one line, and writes the same bytes as the run
        // without --faces.
        ASSERT_EQ(applied.exitCode, 0) << applied.err.toStdString();
        EXPECT_EQ(applied.err.trimmed().split('\n').size(), 1) << applied.err.toStdString();
        EXPECT_TRUE(applied.err.contains(c.says)) << applied.err.toStdString();
        EXPECT_EQ(bytes(plain), bytes(followed));
    }
}

TEST_F(FacesCommands, TheCachedCopiesFindWhatDlibsOwnFilesFind)
{
    // A model of its own, so that its time can change.
    const QString model = dir.filePath("model.dat");
    // The test needs the system model file installed. Working on a copy lets its modification time
    // change without touching the system file.
    ASSERT_TRUE(QFile::copy("/usr/share/dlib/shape_predictor_68_face_landmarks.dat", model));
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GURNBOX_FACE_MODEL", model);
    const QString copy = dir.filePath("data/cache/face-landmarks-68.flat");

    // The first run reads the model and leaves a flat landmark copy and one detector copy in
    // data/cache.
    const auto fromDlib = runCli(global() + QStringList{"faces", "--json", face}, environment);
    ASSERT_EQ(fromDlib.exitCode, 0) << fromDlib.err.toStdString();
    ASSERT_TRUE(QFile::exists(copy));
    const QStringList detectors = QDir(dir.filePath("data/cache")).entryList({"face-detector-*.dat"});
    ASSERT_EQ(detectors.size(), 1);
    const QString detector = dir.filePath("data/cache/" + detectors.front());
    const auto fromCopy = runCli(global() + QStringList{"--verbose", "faces", "--json", face}, environment);
    ASSERT_EQ(fromCopy.exitCode, 0) << fromCopy.err.toStdString();
    // With --verbose, a cached copy that was passed over would be reported; "not used" must be
    // absent, and the output must match the first run.
    EXPECT_FALSE(fromCopy.err.contains("not used")) << fromCopy.err.toStdString();
    EXPECT_EQ(fromCopy.out, fromDlib.out);

    // A damaged detector copy is passed over and made anew.
    const QByteArray wholeDetector = bytes(detector);
    // Two kinds of damage: content of the wrong kind, and the right content cut to half its
    // length.
    for (const QByteArray& damaged : {QByteArray("not a detector"), wholeDetector.left(wholeDetector.size() / 2)}) {
        QFile written(detector);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(damaged);
        written.close();
        const auto past = runCli(global() + QStringList{"--verbose", "faces", "--json", face}, environment);
        ASSERT_EQ(past.exitCode, 0) << past.err.toStdString();
        EXPECT_TRUE(past.err.contains("Face detector copy")) << past.err.toStdString();
        EXPECT_EQ(past.out, fromDlib.out);
        // After each damaged run, the detector copy holds exactly the bytes it had before the
        // damage.
        EXPECT_EQ(bytes(detector), wholeDetector);
    }
    // A pipe under its name holds nothing up.
    ASSERT_TRUE(QFile::remove(detector));
    // Opening a FIFO for reading blocks until a writer appears, so the command must not open this
    // name as a cache. The run has to finish, and the name ends up as a regular file with the full
    // detector bytes again.
    ASSERT_EQ(mkfifo(detector.toLocal8Bit().constData(), 0600), 0);
    const auto pastPipe = runCli(global() + QStringList{"faces", "--json", face}, environment, 60000);
    ASSERT_EQ(pastPipe.exitCode, 0) << pastPipe.err.toStdString();
    EXPECT_EQ(pastPipe.out, fromDlib.out);
    EXPECT_EQ(bytes(detector), wholeDetector);

    // A changed model file is read again and copied anew.
    QFile file(model);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Putting the modification time an hour back makes the cached flat copy no longer match the
    // model file. It is then rebuilt, and the verbose log says so.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    const auto changed = runCli(global() + QStringList{"--verbose", "faces", "--json", face}, environment);
    ASSERT_EQ(changed.exitCode, 0) << changed.err.toStdString();
    EXPECT_TRUE(changed.err.contains("made from another model file")) << changed.err.toStdString();
    EXPECT_TRUE(changed.err.contains("copied flat")) << changed.err.toStdString();
    EXPECT_EQ(changed.out, fromDlib.out);
}
