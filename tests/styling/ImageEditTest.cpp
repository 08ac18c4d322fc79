// The image-edit client against a real HTTP server on loopback.
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/StrictBase64.h"
#include "styling/imageedit/ImageEditResponse.h"
#include "styling/imageedit/ImageEditSettings.h"
#include "styling/imageedit/OpenAIImageEditAPI.h"
#include "tests/styling/EventWait.h"
#include "tests/styling/LoopbackHttpServer.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using gurnbox::test::LoopbackHttpServer;

namespace {

// Encodes an image as PNG in memory; if saving fails, the result is empty.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Records what a completion handler received. calls counts the calls, so tests can insist on
// exactly one, and onCallerThread notes whether the handler ran on the thread that started the
// edit.
struct EditResult {
    int calls = 0;
    std::optional<EffectImage> image;
    std::optional<ServiceError> error;
    bool onCallerThread = false;

    // Outcome converts to true on success; otherwise failure() holds the ServiceError.
    void take(const gurnbox::Outcome<EffectImage, ServiceError>& edited)
    {
        if (edited)
            image = *edited;
        else
            error = edited.failure();
    }
};

class ImageEditTest : public testing::Test {
protected:
    // Runs one edit and waits for its completion.
    std::shared_ptr<EditResult> edit(const EffectImage& image, const QString& prompt,
                                     ImageEditTimeouts timeouts = ImageEditTimeouts())
    {
        // outcome is shared with the handler, so it lives on whichever of the two scopes ends
        // first.
        auto outcome = std::make_shared<EditResult>();
        // A fresh client for each edit, pointed at the loopback endpoint and holding the fixture's
        // key.
        auto client = std::make_shared<OpenAIImageEditAPI>(key, ImageEditSettingsRoot(), timeouts);
        QThread* caller = QThread::currentThread();
        // The returned task is kept in the fixture member rather than dropped.
        task = client->editImage(image, prompt, [outcome, caller](auto edited) {
            outcome->onCallerThread = QThread::currentThread() == caller;
            outcome->take(edited);
            ++outcome->calls;
        });
        // Runs events for up to the default 10 seconds, until the handler has run at least once.
        EXPECT_TRUE(test::waitUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }
    QUrl ImageEditSettingsRoot() const { return QUrl(server.root() + "/v1/images/edits"); }

    // A 164-character key; the header check and the echo check compare against it as a whole.
    const QString key = QString(164, QChar('k'));
    LoopbackHttpServer server;
    std::shared_ptr<ImageEditTask> task;
    const QImage served = test::gradientImage(32, 24);
};

TEST_F(ImageEditTest, SendsTheRequestByteForByte)
{
    server.setReply({200, R"({"data":[{"b64_json":")" + pngOf(served).toBase64() + R"("}]})"});
    const QImage photo = test::gradientImage(40, 30);
    const QString prompt = QStringLiteral("Turn them into a \"knight\" — résumé 🎨\nline two");
    const auto outcome = edit(EffectImage(photo), prompt);

    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    const QList<QByteArray> head = LoopbackHttpServer::head(request).split('\n');
    EXPECT_EQ(head.first().trimmed(), "POST /v1/images/edits HTTP/1.1");

    // Picks out the three headers the client sets. The indexes below assume they appear in the
    // request in this order: Authorization, Content-Type, OpenAI-Purpose.
    QByteArrayList ours;
    for (const QByteArray& line : head)
        for (const char* name : {"Authorization:", "Content-Type:", "OpenAI-Purpose:"})
            if (line.startsWith(name))
                ours << line.trimmed();
    ASSERT_EQ(ours.size(), 3);
    EXPECT_EQ(ours[0], "Authorization: Bearer " + key.toUtf8());
    EXPECT_EQ(ours[2], "OpenAI-Purpose: image-generation");
    // The boundary is "Boundary-" followed by an uppercase UUID, so it is 9 + 36 = 45 characters
    // long.
    const QRegularExpression boundaryLine(
        "^Content-Type: multipart/form-data; "
        "boundary=(Boundary-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})$");
    const auto match = boundaryLine.match(QString::fromLatin1(ours[1]));
    ASSERT_TRUE(match.hasMatch()) << ours[1].toStdString();
    const QByteArray b = match.captured(1).toLatin1();
    EXPECT_EQ(b.size(), 45);

    const QByteArray png = EffectImage(photo).encoded("png");
    // The body holds five parts in a fixed order: model, prompt, size, quality, then the PNG of
    // the photo. Each is framed by CRLF, and the body ends with the boundary followed by "--".
    const QByteArray expected = "--" + b +
                                "\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\ngpt-image-1\r\n"
                                "--" +
                                b + "\r\nContent-Disposition: form-data; name=\"prompt\"\r\n\r\n" + prompt.toUtf8() +
                                "\r\n"
                                "--" +
                                b +
                                "\r\nContent-Disposition: form-data; name=\"size\"\r\n\r\n1024x1024\r\n"
                                "--" +
                                b +
                                "\r\nContent-Disposition: form-data; name=\"quality\"\r\n\r\nmedium\r\n"
                                "--" +
                                b +
                                "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"image.png\"\r\n"
                                "Content-Type: image/png\r\n\r\n" +
                                png +
                                "\r\n"
                                "--" +
                                b + "--\r\n";
    EXPECT_TRUE(LoopbackHttpServer::body(request) == expected);
    // The whole photo travels losslessly.
    EXPECT_EQ(test::maxChannelDifference(QImage::fromData(png), photo), 0);

    EXPECT_EQ(outcome->calls, 1);
    // The completion handler runs on a thread other than the caller's.
    EXPECT_FALSE(outcome->onCallerThread);
    ASSERT_TRUE(outcome->image) << outcome->error->localizedDescription.toStdString();
    // A decoded result has scale 1.0 and matches served pixel for pixel.
    EXPECT_EQ(outcome->image->scale(), 1.0);
    EXPECT_EQ(test::maxChannelDifference(outcome->image->bitmap(), served), 0);

    // An empty prompt is still its own part.
    edit(EffectImage(photo), QString());
    // An empty prompt still gives a part, with an empty value: the blank line is followed directly
    // by the next boundary.
    EXPECT_TRUE(LoopbackHttpServer::body(server.requests().last()).contains("name=\"prompt\"\r\n\r\n\r\n--Boundary-"));
}

TEST_F(ImageEditTest, JudgesEveryAnswerByItsBody)
{
    const QByteArray good = pngOf(served).toBase64();
    const QByteArray other = pngOf(test::solidImage(8, 8, Qt::red)).toBase64();
    // wrapped is the good payload with a newline inserted after 40 characters. Escaped as \n
    // inside the JSON, it decodes back into a real line break within b64_json.
    QByteArray wrapped = good;
    wrapped.insert(40, "\n");
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString domain; // empty: an image equal to `served`
        int code;
        QString text;
    };
    const QString api = OpenAIImageEditAPI::errorDomain;
    // The HTTP status decides nothing: a 401 that carries data succeeds. An error body without
    // "type" is not read as a service error; it fails decoding because "data" is missing.
    const std::vector<Case> cases{
        {"error with message and type", 400,
         R"({"error":{"message":"Your prompt was rejected.","type":"invalid_request_error"}})", api, -1,
         "Your prompt was rejected."},
        {"error without type", 500, R"({"error":{"message":"Server busy"}})", decodingErrorDomain, 2,
         "No value associated with key \"data\"."},
        {"empty data", 200, R"({"data":[]})", api, -1, "Invalid image data from response"},
        {"two elements, the first counts", 200,
         R"({"data":[{"b64_json":")" + good + R"("},{"b64_json":")" + other + R"("}]})", "", 0, ""},
        {"line break in b64_json", 200, R"({"data":[{"b64_json":")" + wrapped.replace("\n", "\\n") + R"("}]})", api, -1,
         "Invalid image data from response"},
        {"b64_json that is not a picture", 200, R"({"data":[{"b64_json":"aGVsbG8gd29ybGQ="}]})", api, -1,
         "Invalid image data from response"},
        {"no body", 200, "", api, -1, "No data received from server"},
        {"not JSON", 502, "<html>Bad gateway</html>", decodingErrorDomain, 1,
         "The data couldn't be read because it isn't valid JSON."},
        {"HTTP status ignored", 401, R"({"data":[{"b64_json":")" + good + R"("}]})", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply({c.status, c.body});
        // Each case runs its own edit, with a fresh client, against the reply just set.
        const auto outcome = edit(EffectImage(test::gradientImage(8, 8)), "x");
        EXPECT_EQ(outcome->calls, 1);
        if (c.domain.isEmpty()) {
            ASSERT_TRUE(outcome->image) << outcome->error->localizedDescription.toStdString();
            EXPECT_EQ(test::maxChannelDifference(outcome->image->bitmap(), served), 0);
        } else {
            ASSERT_TRUE(outcome->error);
            EXPECT_FALSE(outcome->image);
            EXPECT_EQ(outcome->error->domain, c.domain);
            EXPECT_EQ(outcome->error->code, c.code);
            EXPECT_EQ(outcome->error->localizedDescription, c.text);
        }
    }
}

TEST_F(ImageEditTest, Base64IsStrict)
{
    // Accepts only exact input. Missing padding, whitespace inside or at the end, a misplaced '=',
    // a foreign character and excess padding all fail.
    EXPECT_EQ(strictBase64Decode("aGk="), QByteArray("hi"));
    for (const char* bad : {"aGk", "aG k=", "aGk=\n", "a=Gk", "aGk*", "aGk===="})
        EXPECT_FALSE(strictBase64Decode(bad)) << bad;
}

TEST(ImageEditSettingsTest, EndpointFollowsTheServiceRoot)
{
    // The root gets /v1/images/edits appended. A trailing slash is dropped, and a root that
    // already ends in /v1 gets only /images/edits.
    EXPECT_EQ(ImageEditSettings::endpointFor("https://api.openai.com").toString(),
              "https://api.openai.com/v1/images/edits");
    EXPECT_EQ(ImageEditSettings::endpointFor("http://127.0.0.1:8080/").toString(),
              "http://127.0.0.1:8080/v1/images/edits");
    EXPECT_EQ(ImageEditSettings::endpointFor("https://proxy.example/openai/v1").toString(),
              "https://proxy.example/openai/v1/images/edits");
    // apiKey() trims the whitespace and newline around the variable's value. The variable is unset
    // afterwards, so later tests do not inherit it.
    qputenv("OPENAI_API_KEY", "  sk-from-env \n");
    EXPECT_EQ(ImageEditSettings::apiKey(), "sk-from-env");
    qunsetenv("OPENAI_API_KEY");
}

TEST_F(ImageEditTest, AKeyARequestCannotCarryNeverLeaves)
{
    // Whatever set the key (the environment, the settings screen), the
    // client refuses it before a byte is sent.
    const std::pair<QString, QString> cases[] = {
        {"", "no image-edit key: set OPENAI_API_KEY"},
        {"sk-a\r\nX-Injected: yes", "the image-edit key holds a line break"},
        {"sk-a\x7f", "the image-edit key holds a control character"},
    };
    // Each refusal happens at once: editImage returns nullptr and has already called the handler
    // with the error.
    for (const auto& [badKey, text] : cases) {
        std::optional<ServiceError> error;
        OpenAIImageEditAPI client(badKey, ImageEditSettingsRoot());
        const auto started = client.editImage(EffectImage(test::gradientImage(8, 8)), "x",
                                              [&error](auto edited) { error = edited.failure(); });
        EXPECT_EQ(started, nullptr);
        ASSERT_TRUE(error) << "before editImage returns";
        EXPECT_EQ(error->domain, OpenAIImageEditAPI::errorDomain);
        EXPECT_EQ(error->localizedDescription, text);
    }
    // A 200 ms pause that still runs events, giving any request that did go out time to reach the
    // server.
    test::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ImageEditTest, CancellingGivesOneCompletionWithTheCancellationError)
{
    // As in the timeout case, the service stays silent, so the edit is still in flight when it is
    // cancelled.
    server.setReply({200, {}, true});
    auto outcome = std::make_shared<EditResult>();
    OpenAIImageEditAPI client(key, ImageEditSettingsRoot());
    task = client.editImage(EffectImage(test::gradientImage(16, 16)), "x", [outcome](auto edited) {
        outcome->take(edited);
        ++outcome->calls;
    });
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests().isEmpty(); }));
    task->cancel();
    ASSERT_TRUE(test::waitUntil([&] { return outcome->calls > 0; }));
    // A second cancel after completion must not call the handler again; the 300 ms pause that
    // follows gives it the chance to.
    task->cancel();
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(task->isFinished());
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->domain, networkErrorDomain);
    // A cancelled edit reports the network domain's OperationCanceledError.
    EXPECT_EQ(outcome->error->code, QNetworkReply::OperationCanceledError);
}

TEST_F(ImageEditTest, TransportFailuresArePassedOn)
{
    // A silent server runs into the request's timeout.
    server.setReply({200, {}, true});
    // The small ImageEditTimeouts values make the silent server end the edit with TimeoutError.
    auto outcome = edit(EffectImage(test::gradientImage(8, 8)), "x", ImageEditTimeouts{1, 2, 3});
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->domain, networkErrorDomain);
    EXPECT_EQ(outcome->error->code, QNetworkReply::TimeoutError);

    // Nobody listening.
    QTcpServer closed;
    // Listening and then closing leaves a loopback port with nobody behind it, so the connection
    // is refused.
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    auto refused = std::make_shared<EditResult>();
    OpenAIImageEditAPI client(key, QUrl(QStringLiteral("http://127.0.0.1:%1/v1/images/edits").arg(port)));
    task = client.editImage(EffectImage(test::gradientImage(8, 8)), "x", [refused](auto edited) {
        refused->take(edited);
        ++refused->calls;
    });
    ASSERT_TRUE(test::waitUntil([&] { return refused->calls > 0; }));
    EXPECT_EQ(refused->error->code, QNetworkReply::ConnectionRefusedError);
}

TEST_F(ImageEditTest, TheKeyNeverLeavesTheServicesOrigin)
{
    // A redirect to another origin (another port here) would carry the key along.
    LoopbackHttpServer elsewhere;
    elsewhere.setReply({200, R"({"data":[{"b64_json":")" + pngOf(served).toBase64() + R"("}]})"});
    // The fourth reply field adds a raw header line. The 307 to elsewhere's root must end in an
    // error rather than be followed.
    server.setReply({307, {}, false, "Location: " + elsewhere.root().toUtf8() + "/v1/images/edits\r\n"});
    const auto outcome = edit(EffectImage(test::gradientImage(8, 8)), "x");
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->image);
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the other host heard nothing";

    // A service whose error echoes the key does not get it onto the screen.
    server.setReply({401, R"({"error":{"message":"Incorrect API key provided: )" + key.toUtf8() +
                              R"(. Check it.","type":"invalid_request_error"}})"});
    const auto echoed = edit(EffectImage(test::gradientImage(8, 8)), "x");
    ASSERT_TRUE(echoed->error);
    EXPECT_FALSE(echoed->error->localizedDescription.contains(key));
    // The key inside the service's message is replaced with "[API key]" before it reaches
    // localizedDescription.
    EXPECT_EQ(echoed->error->localizedDescription, "Incorrect API key provided: [API key]. Check it.");
}

TEST_F(ImageEditTest, AConnectionResetIsReportedAtOnce)
{
    // The fifth reply field makes the server reset the connection. Compared with the timeout case,
    // the larger timeouts passed below leave the reset as what must end the edit within 10
    // seconds.
    server.setReply({200, {}, false, {}, true});
    QElapsedTimer elapsed;
    elapsed.start();
    const auto outcome = edit(EffectImage(test::gradientImage(8, 8)), "x", ImageEditTimeouts{30, 60, 90});
    ASSERT_EQ(outcome->calls, 1) << "still waiting after " << elapsed.elapsed() << " ms";
    EXPECT_LT(elapsed.elapsed(), 10000);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->domain, networkErrorDomain);
}

TEST_F(ImageEditTest, UnencodablePictureFailsBeforeReturning)
{
    int calls = 0;
    std::optional<ServiceError> error;
    OpenAIImageEditAPI client(key, ImageEditSettingsRoot());
    // A default EffectImage cannot be encoded as PNG, so the edit fails at once with the client's
    // own error domain and code -1.
    const auto handle = client.editImage(EffectImage(), "x", [&](auto edited) {
        ASSERT_FALSE(edited);
        error = edited.failure();
        ++calls;
    });
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain, "OpenAIImageEditAPI");
    EXPECT_EQ(error->code, -1);
    EXPECT_EQ(error->localizedDescription, "Failed to encode UIImage as PNG");
    // Runs events for 200 ms to show that the handler is not called a second time and that nothing
    // was sent.
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
