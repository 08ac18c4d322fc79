// `gurnbox apply --style`, `styles` and `quota` end to end: the real command
// against an image-edit service on loopback and the SQLite quota store.
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

#include "styling/catalog/StyleCatalog.h"
#include "tests/styling/EventWait.h"
#include "tests/styling/LoopbackHttpServer.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using gurnbox::test::LoopbackHttpServer;

namespace {

// The result of one run of the command. exitCode stays -1 when the process did not exit normally,
// so a crash is never read as a real exit code.
struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Each test gets a fresh temporary folder holding a 40×30 input picture, plus a loopback service
// whose default answer carries `served`. The tests create their data folders inside this folder,
// so every test starts with an empty quota store.
class ApplyStyleCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        input = folder.filePath("face.png");
        ASSERT_TRUE(test::gradientImage(40, 30).save(input));
        // The answer puts `served` as a base64 PNG into data[0].b64_json, which is where the
        // client takes its picture from, so a styled output can be compared with `served` pixel
        // for pixel.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        served.save(&buffer, "PNG");
        server.setReply({200, R"({"data":[{"b64_json":")" + png.toBase64() + R"("}]})"});
    }

    // Runs the command while this thread keeps serving the loopback service.
    CommandRun gurnbox(const QStringList& args, const QString& dataFolder, bool withKey = true,
                       const QString& docstore = {})
    {
        // A single run is a batch of one, and front() is its only result.
        return gurnboxAtOnce({args}, dataFolder, withKey, docstore).front();
    }

    // Runs the commands side by side and waits for all of them.
    std::vector<CommandRun> gurnboxAtOnce(const std::vector<QStringList>& commands, const QString& dataFolder,
                                          bool withKey = true, const QString& docstore = {})
    {
        // Every process gets the same environment, so they share one data folder and one quota
        // store; the concurrent-edits test relies on this to make them race.
        const QProcessEnvironment environment =
            environmentFor(dataFolder, withKey ? std::optional<QString>("sk-test-key") : std::nullopt, docstore);
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList& args : commands) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setProcessEnvironment(environment);
            processes.back()->start(QStringLiteral(GURNBOX_CLI), args);
            EXPECT_TRUE(processes.back()->waitForStarted());
        }
        // waitUntil runs this thread's events between checks, which lets the loopback service
        // answer while the commands run. The 120000 ms bound stops a hung command from stalling
        // the suite.
        EXPECT_TRUE(test::waitUntil(
            [&] {
                return std::all_of(processes.begin(), processes.end(),
                                   [](const auto& p) { return p->state() == QProcess::NotRunning; });
            },
            120000));
        std::vector<CommandRun> runs;
        // Output is read only after every process has ended, so each run's stdout and stderr are
        // complete.
        for (const auto& process : processes)
            runs.push_back({process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
                            QString::fromUtf8(process->readAllStandardOutput()),
                            QString::fromUtf8(process->readAllStandardError())});
        return runs;
    }

    // Starts from the caller's environment and then pins the variables the command reads. A
    // nullopt key removes OPENAI_API_KEY, so a key set on the machine cannot reach a no-key test.
    // An empty docstore removes GURNBOX_DOCSTORE, so the store is the documents.sqlite in
    // dataFolder that several tests open directly.
    QProcessEnvironment environmentFor(const QString& dataFolder,
                                       const std::optional<QString>& key = QStringLiteral("sk-test-key"),
                                       const QString& docstore = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GURNBOX_DATA", dataFolder);
        // The service root points at the loopback server, so the command's requests reach it.
        environment.insert("OPENAI_BASE_URL", server.root());
        if (key)
            environment.insert("OPENAI_API_KEY", *key);
        else
            environment.remove("OPENAI_API_KEY");
        if (docstore.isEmpty())
            environment.remove("GURNBOX_DOCSTORE");
        else
            environment.insert("GURNBOX_DOCSTORE", docstore);
        return environment;
    }

    // Runs the command in the background while this thread serves the
    // loopback service and does `meanwhile`.
    CommandRun gurnboxWhile(const QStringList& args, const QProcessEnvironment& environment,
                            const std::function<void()>& meanwhile = {}, const QString& standardOutputFile = {})
    {
        // Unlike gurnbox(), this takes a ready environment, so a test can pass an unusual key, and
        // it can send stdout to a file; when it does, run.out comes back empty.
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!standardOutputFile.isEmpty())
            process.setStandardOutputFile(standardOutputFile);
        process.start(QStringLiteral(GURNBOX_CLI), args);
        EXPECT_TRUE(process.waitForStarted());
        // meanwhile runs on this thread after the start and before the wait. While it runs, the
        // service only answers if meanwhile runs events itself, as the waitUntil calls in the
        // tests' lambdas do.
        if (meanwhile)
            meanwhile();
        EXPECT_TRUE(test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 120000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    // Reads the store through the command itself. If stdout is not a JSON object, the result is an
    // empty object and the callers' toInt() reads 0, so a broken quota command shows up as a
    // credit mismatch.
    QJsonObject quota(const QString& dataFolder)
    {
        const CommandRun run = gurnbox({"quota", "--json"}, dataFolder);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    // The first style of an AI category in the shipped catalogue.
    static CategoryItem aiStyle()
    {
        // Loads the shipped catalogue and returns the first item of the category named Cartoon. If
        // there is none, the default item has an empty gptPrompt, which the first test asserts
        // against.
        StyleCatalog catalog;
        catalog.loadStyleCatalog();
        for (const auto& category : catalog.arrAllAffirmations)
            if (category->categoryName == "Cartoon")
                return *category->arrAffirmations.front();
        return {};
    }

    QTemporaryDir folder;
    LoopbackHttpServer server;
    QString input;
    // Mirrored and 48×40, unlike the 40×30 input, so an output equal to it can only have come from
    // the service's answer.
    const QImage served = test::gradientImage(48, 40).mirrored(true, false);
};

TEST_F(ApplyStyleCommandTest, AiStyleConsumesOneCreditAndTheSecondCallIsRefused)
{
    const CategoryItem style = aiStyle();
    ASSERT_FALSE(style.gptPrompt.isEmpty());
    const QString data = folder.filePath("data");
    const QString output = folder.filePath("styled.png");

    // Seconds since the epoch, taken before the run. The lastApiCall check below allows one second
    // of slack for rounding.
    const double before = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    CommandRun run = gurnbox({"apply", "--style", style.name, input, "-o", output}, data);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    // The prompt must travel as its own multipart field, byte for byte as the catalogue holds it.
    EXPECT_TRUE(LoopbackHttpServer::body(server.requests().first())
                    .contains("name=\"prompt\"\r\n\r\n" + style.gptPrompt.toUtf8() + "\r\n"));
    const QImage written(output);
    EXPECT_EQ(test::maxChannelDifference(written, served), 0);

    const QJsonObject record = quota(data);
    // A fresh device starts with 20 credits, as the tests that leave credits untouched show; one
    // delivered edit leaves 20 − 1 = 19.
    EXPECT_EQ(record.value("credits").toInt(), 19);
    EXPECT_EQ(record.value("lastCreditReset").toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_GE(record.value("lastApiCall").toDouble(), before - 1);
    // Only the length of the id is checked: 64 characters.
    EXPECT_EQ(record.value("deviceId").toString().size(), 64);

    // Within 60 seconds: refused with the pop-up's texts, nothing sent or written.
    const QString second = folder.filePath("again.png");
    // The same data folder, moments later: the spacing rule refuses the run with exit code 3.
    run = gurnbox({"apply", "--style", style.name, input, "-o", second}, data);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("Image Limit Reached")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("You've reached the maximum number of images allowed at this moment."));
    // ... and how long to wait.
    const auto wait = QRegularExpression("Wait ([0-9]+) seconds before next call\\.").match(run.err);
    ASSERT_TRUE(wait.hasMatch()) << run.err.toStdString();
    // The wait is given in whole seconds inside the 60-second spacing, so it falls between 1 and
    // 60.
    EXPECT_GE(wait.captured(1).toInt(), 1);
    EXPECT_LE(wait.captured(1).toInt(), 60);
    EXPECT_FALSE(QFile::exists(second));
    // Still only one request: the refusal comes before any upload and leaves the count at 19.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(quota(data).value("credits").toInt(), 19);
}

TEST_F(ApplyStyleCommandTest, ServiceErrorExitsWithItsMessageAndKeepsTheCredit)
{
    // A 429 with a service error body. The command must pass on the service's message with exit
    // code 4 and write nothing.
    server.setReply({429, R"({"error":{"message":"Rate limit reached for images","type":"requests"}})"});
    const QString data = folder.filePath("data");
    const QString output = folder.filePath("styled.png");
    const CommandRun run = gurnbox({"apply", "--style", aiStyle().name, input, "-o", output}, data);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(run.err.contains("Rate limit reached for images")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
    // A failed edit is not charged, so the count stays at the starting 20.
    EXPECT_EQ(quota(data).value("credits").toInt(), 20);
}

TEST_F(ApplyStyleCommandTest, NoKeyStopsBeforeAnyRequest)
{
    const QString data = folder.filePath("data");
    const QString output = folder.filePath("styled.png");
    // withKey set to false removes OPENAI_API_KEY. The exact stderr text is compared, including
    // the gurnbox: prefix and the trailing newline.
    const CommandRun run = gurnbox({"apply", "--style", aiStyle().name, input, "-o", output}, data, false);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "gurnbox: no image-edit key: set OPENAI_API_KEY\n");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_EQ(quota(data).value("credits").toInt(), 20);
}

TEST_F(ApplyStyleCommandTest, InterruptCancelsTheUploadWithoutUsingACredit)
{
    // With this reply the service stays silent, as the timeout case in ImageEditTest relies on, so
    // the command is still waiting when the signal arrives.
    server.setReply({200, {}, true});
    const QString data = folder.filePath("data");
    const QString output = folder.filePath("styled.png");
    // Built by hand rather than through gurnboxWhile, because the test needs the QProcess itself
    // to signal its process id.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GURNBOX_DATA", data);
    environment.insert("OPENAI_BASE_URL", server.root());
    environment.insert("OPENAI_API_KEY", "sk-test-key");
    environment.remove("GURNBOX_DOCSTORE");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GURNBOX_CLI), {"apply", "--style", aiStyle().name, input, "-o", output});
    // Waiting for the request makes the SIGINT land during the upload, not before the command has
    // started it.
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests().isEmpty(); }, 60000));
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // 130 is the usual 128 + SIGINT (2) status. A normal exit shows the command handled the signal
    // itself rather than being killed by it.
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains("cancelled"));
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_EQ(quota(data).value("credits").toInt(), 20);
}

TEST_F(ApplyStyleCommandTest, AnOutputThatCannotBeWrittenSpendsNothing)
{
    const QString data = folder.filePath("data");
    // Three outputs the command must refuse up front: a .gif name, a path in a folder that does
    // not exist, and the input file itself. Each must exit with code 1 and print an error.
    for (const QString& output : {folder.filePath("out.gif"), folder.filePath("missing/out.png"), input}) {
        const CommandRun run = gurnbox({"apply", "--style", aiStyle().name, input, "-o", output}, data);
        EXPECT_EQ(run.exitCode, 1) << output.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Each refusal comes before the upload, so the service sees no request and no credit is spent.
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing was sent";
    EXPECT_EQ(quota(data).value("credits").toInt(), 20);
}

TEST_F(ApplyStyleCommandTest, AResultThatCannotBeWrittenSpendsNoCredit)
{
    // Standard output on a full device takes no byte of the picture.
    const QString data = folder.filePath("data");
    // /dev/full lets the file open but fails every write, so the picture arrives from the service
    // yet cannot be delivered on stdout ("-").
    const CommandRun run =
        gurnboxWhile({"apply", "--style", aiStyle().name, input, "-o", "-"}, environmentFor(data), {}, "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write the picture to standard output; no credit was used"))
        << run.err.toStdString();
    // The request did go out, yet the test requires the count to stay at 20 when delivery fails.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(quota(data).value("credits").toInt(), 20);
}

TEST_F(ApplyStyleCommandTest, AQuotaStoreLockedForAMomentStillRecordsTheSpend)
{
    const QString data = folder.filePath("data");
    // Creates the device's record first, so documents.sqlite and its table exist before the holder
    // opens them.
    quota(data);
    const QString output = folder.filePath("styled.png");
    const CommandRun run =
        gurnboxWhile({"apply", "--style", aiStyle().name, input, "-o", output}, environmentFor(data), [&] {
            // Waiting for the upload means the lock is taken while the answer is being handled.
            ASSERT_TRUE(test::waitUntil([&] { return !server.requests().isEmpty(); }, 60000));
            // Another process holds the store's lock from the answer on,
            // longer than the store waits for a lock by itself.
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
            holder.setDatabaseName(QDir(data).filePath("documents.sqlite"));
            ASSERT_TRUE(holder.open());
            // BEGIN EXCLUSIVE takes SQLite's exclusive lock, which blocks the command's writes
            // until COMMIT.
            ASSERT_TRUE(QSqlQuery(holder).exec("BEGIN EXCLUSIVE"));
            // A predicate that never holds turns waitUntil into an 8-second pause that still runs
            // events, so the loopback service keeps answering while the lock is held.
            test::waitUntil([] { return false; }, 8000);
            EXPECT_TRUE(QSqlQuery(holder).exec("COMMIT"));
            holder.close();
        });
    // The lambda's QSqlDatabase has gone out of scope by now, so removing the named connection
    // leaves no live handle behind.
    QSqlDatabase::removeDatabase("holder");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // No warning: the spend must wait out the lock and be recorded, not fall back to the
    // unrecorded-credit message.
    EXPECT_FALSE(run.err.contains("warning")) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(output));
    EXPECT_EQ(quota(data).value("credits").toInt(), 19);
}

TEST_F(ApplyStyleCommandTest, AQuotaStoreThatStaysUnavailableStillDeliversAndSaysSo)
{
    const QString data = folder.filePath("data");
    quota(data);
    const QString output = folder.filePath("styled.png");
    const CommandRun run =
        gurnboxWhile({"apply", "--style", aiStyle().name, input, "-o", output}, environmentFor(data), [&] {
            ASSERT_TRUE(test::waitUntil([&] { return !server.requests().isEmpty(); }, 60000));
            // From the answer on, every spend fails.
            QSqlDatabase breaker = QSqlDatabase::addDatabase("QSQLITE", "breaker");
            breaker.setDatabaseName(QDir(data).filePath("documents.sqlite"));
            ASSERT_TRUE(breaker.open());
            // Renaming the table the store writes to makes the spend fail for the rest of the run.
            EXPECT_TRUE(QSqlQuery(breaker).exec("ALTER TABLE gurnbox_documents RENAME TO elsewhere"));
            breaker.close();
        });
    QSqlDatabase::removeDatabase("breaker");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(output));
    // Exactly one non-empty stderr line: the warning, with nothing else printed beside it.
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(
        lines.first().startsWith("gurnbox: warning: the edit was delivered but its credit could not be recorded: "))
        << run.err.toStdString();
}

TEST_F(ApplyStyleCommandTest, AKeyWithControlCharactersIsRefusedBeforeAnyRequest)
{
    const QString data = folder.filePath("data");
    const QString output = folder.filePath("styled.png");
    // Each key gets a run of its own, and each run must give exit code 4 and the exact message;
    // across all of them, no request may reach the service.
    struct Case {
        QString key;
        QString error;
    };
    const Case cases[] = {
        {"sk-test\r\nX-Injected: yes", "gurnbox: the image-edit key holds a line break\n"},
        {"sk-test\nX-Injected: yes", "gurnbox: the image-edit key holds a line break\n"},
        {"sk-te\x01st", "gurnbox: the image-edit key holds a control character\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run =
            gurnboxWhile({"apply", "--style", aiStyle().name, input, "-o", output}, environmentFor(data, c.key));
        EXPECT_EQ(run.exitCode, 4) << c.key.toStdString();
        EXPECT_EQ(run.err, c.error);
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ApplyStyleCommandTest, AnEndlessAnswerIsCutOffAndSpendsNothing)
{
    // The last reply flag set here makes the answer endless. The command must stop reading at 64
    // MB, fail with exit code 4 and keep the credit.
    server.setReply({200, {}, false, {}, false, true});
    const QString data = folder.filePath("data");
    const QString output = folder.filePath("styled.png");
    const CommandRun run = gurnbox({"apply", "--style", aiStyle().name, input, "-o", output}, data);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(run.err.contains("The image-edit service's answer is larger than 64 MB")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_EQ(quota(data).value("credits").toInt(), 20);
}

TEST_F(ApplyStyleCommandTest, QuotaShowsTheStoredRecordEscaped)
{
    const QString data = folder.filePath("data");
    // Creates the record, so the UPDATE below has a row to change.
    quota(data);
    {
        // The store is shared: what it holds may come from anywhere.
        QSqlDatabase editor = QSqlDatabase::addDatabase("QSQLITE", "editor");
        editor.setDatabaseName(QDir(data).filePath("documents.sqlite"));
        ASSERT_TRUE(editor.open());
        QSqlQuery update(editor);
        // fields holds JSON with typed values, so the path addresses lastCreditReset's
        // stringValue. The bound text puts ESC and BEL control characters after a date.
        ASSERT_TRUE(update.prepare("UPDATE gurnbox_documents SET fields = "
                                   "json_set(fields, '$.lastCreditReset.stringValue', ?)"));
        update.addBindValue(QString("2026-01-01\x1b]0;owned\x07"));
        ASSERT_TRUE(update.exec());
        editor.close();
    }
    QSqlDatabase::removeDatabase("editor");
    const CommandRun run = gurnbox({"quota"}, data);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QChar(0x1b)) || run.out.contains(QChar(0x07))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("last credit reset: 2026-01-01\\u001b]0;owned\\u0007")) << run.out.toStdString();
}

TEST_F(ApplyStyleCommandTest, EditsRunningAtOnceEachPayForWhatTheyDeliver)
{
    const QString data = folder.filePath("data");
    quota(data); // the device's record exists before the edits race
    // Three edits of the same style into separate outputs, all started before any of them
    // finishes.
    std::vector<QStringList> commands;
    for (int i = 0; i < 3; ++i)
        commands.push_back(
            {"apply", "--style", aiStyle().name, input, "-o", folder.filePath(QString("out-%1.png").arg(i))});
    const std::vector<CommandRun> runs = gurnboxAtOnce(commands, data);

    int delivered = 0;
    // Each run must either deliver (exit 0, file written) or be refused by the spacing rule (exit
    // 3, no file). No other outcome is accepted.
    for (size_t i = 0; i < runs.size(); ++i) {
        const bool written = QFile::exists(folder.filePath(QString("out-%1.png").arg(i)));
        if (runs[i].exitCode == 0) {
            ++delivered;
            EXPECT_TRUE(written);
        } else {
            EXPECT_EQ(runs[i].exitCode, 3) << runs[i].err.toStdString();
            EXPECT_TRUE(runs[i].err.contains("Image Limit Reached")) << runs[i].err.toStdString();
            EXPECT_FALSE(written);
        }
    }
    // The spacing lets one edit through; it is the one paid for.
    EXPECT_EQ(delivered, 1);
    // With one edit delivered, 20 − 1 = 19: the refused runs paid nothing.
    EXPECT_EQ(quota(data).value("credits").toInt(), 20 - delivered);
}

TEST_F(ApplyStyleCommandTest, ASilentQuotaStoreGivesAClearErrorWithinSeconds)
{
    // Accepts connections (the kernel does) and never says a word.
    QTcpServer silent;
    // Listens on a free loopback port. Nothing here ever reads or answers, so a client that
    // connects waits for a reply that never comes.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // A PostgreSQL URL in GURNBOX_DOCSTORE points the quota store at this silent server instead of
    // the SQLite file.
    const QString url = QStringLiteral("postgresql://gurnbox@127.0.0.1:%1/gurnbox").arg(silent.serverPort());
    QElapsedTimer elapsed;
    elapsed.start();
    const CommandRun run = gurnbox({"quota"}, folder.filePath("data"), true, url);
    // The command must give up by itself well within 30 seconds and name a timeout in its message.
    EXPECT_LT(elapsed.elapsed(), 30000);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("cannot read the quota record")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("timeout", Qt::CaseInsensitive)) << run.err.toStdString();
}

TEST_F(ApplyStyleCommandTest, LocalStylesStayOnTheDeviceAndStylesListsTheCatalogue)
{
    const QString data = folder.filePath("data");
    // Two local styles. They keep the input's 40×30 size rather than the service's 48×40, and they
    // send no request.
    for (const QString name : {"Big Mouth", "Golden Hour"}) {
        const QString output = folder.filePath(name + ".png");
        const CommandRun run = gurnbox({"apply", "--style", name, input, "-o", output}, data);
        EXPECT_EQ(run.exitCode, 0) << name.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(QImage(output).size(), QSize(40, 30));
    }
    EXPECT_TRUE(server.requests().isEmpty());
    // An unknown style name exits with code 2.
    EXPECT_EQ(gurnbox({"apply", "--style", "No Such Style", input, "-o", folder.filePath("x.png")}, data).exitCode, 2);

    const CommandRun run = gurnbox({"styles", "--json"}, data);
    ASSERT_EQ(run.exitCode, 0);
    // styles --json lists the categories in catalogue order, each with a name, a kind and its
    // items.
    const QJsonArray categories = QJsonDocument::fromJson(run.out.toUtf8()).object().value("categories").toArray();
    QStringList names;
    QMap<QString, QString> kinds;
    for (const QJsonValue& category : categories) {
        names << category.toObject().value("name").toString();
        kinds[names.last()] = category.toObject().value("kind").toString();
    }
    EXPECT_EQ(names, StyleCatalog::categoryNames());
    EXPECT_EQ(kinds.value("Gurn Funny"), "distortion");
    EXPECT_EQ(kinds.value("Gurn Effects"), "colour filter");
    EXPECT_EQ(kinds.value("Cartoon"), "AI");
    // The fourth category in the listing is expected to be Cartoon, and its first item must match
    // aiStyle() in both name and prompt.
    const QJsonObject firstCartoon = categories[3].toObject().value("items").toArray().first().toObject();
    EXPECT_EQ(firstCartoon.value("name").toString(), aiStyle().name);
    EXPECT_EQ(firstCartoon.value("prompt").toString(), aiStyle().gptPrompt);
}

} // namespace
