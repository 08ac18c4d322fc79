#include "styling/imageedit/OpenAIImageEditAPI.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <utility>

#include "styling/imageedit/ImageEditResponse.h"
#include "styling/imageedit/ImageEditSettings.h"
#include "styling/imageedit/MultipartBody.h"
#include "styling/imageedit/NetworkThread.h"

namespace gurnbox {

// One transfer, shared by the handle and the network thread. Everything but
// `finished` is touched on the network thread only.
struct ImageEditTransfer {
    OpenAIImageEditAPI::EditCompletion completion;
    // The key the request carries; no error text hands it on.
    QString apiKey;
    std::atomic<bool> finished{false};
    bool cancelled = false;
    bool timedOut = false;
    bool oversized = false;
    QPointer<QNetworkReply> reply;

    void finish(Outcome<EffectImage, ServiceError> edited)
    {
        if (finished.exchange(true))
            return;
        if (!edited && !apiKey.isEmpty()) {
            ServiceError error = edited.failure();
            error.localizedDescription.replace(apiKey, QStringLiteral("[API key]"));
            edited = std::move(error);
        }
        auto done = std::move(completion);
        completion = nullptr;
        done(std::move(edited));
    }
};

namespace {

ServiceError cancellationError()
{
    return {networkErrorDomain, QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")};
}

ServiceError oversizedAnswerError()
{
    return OpenAIImageEditAPI::clientError(
        QStringLiteral("The image-edit service's answer is larger than %1 MB").arg(largestImageEditAnswerBytes >> 20));
}

ServiceError timeoutError()
{
    return {networkErrorDomain, QNetworkReply::TimeoutError, QStringLiteral("The request timed out.")};
}

// Whether the reply's error is the transport's, as opposed to an HTTP
// status Qt reports as an error. The status itself is not judged: a body is
// judged by its content.
bool isTransportError(const QNetworkReply& reply)
{
    const int code = reply.error();
    if (code == QNetworkReply::NoError)
        return false;
    const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool connectionOrProxy = code < QNetworkReply::ContentAccessDenied;
    return !answered || connectionOrProxy;
}

void startTransfer(const std::shared_ptr<ImageEditTransfer>& transfer, const QNetworkRequest& request,
                   const QByteArray& body, ImageEditTimeouts timeouts)
{
    if (transfer->cancelled)
        return transfer->finish(cancellationError());

    // A manager per transfer, like a session per call; it and its reply go
    // when the transfer ends.
    auto* manager = new QNetworkAccessManager;
    manager->setTransferTimeout(timeouts.sessionSeconds * 1000);
    QNetworkReply* reply = manager->post(request, body);
    transfer->reply = reply;

    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    idle->start(timeouts.requestSeconds * 1000);
    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    whole->start(timeouts.resourceSeconds * 1000);
    auto expire = [transfer, reply] {
        transfer->timedOut = true;
        reply->abort();
    };
    QObject::connect(idle, &QTimer::timeout, reply, expire);
    QObject::connect(whole, &QTimer::timeout, reply, expire);
    auto progressed = [idle](qint64, qint64) { idle->start(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle, progressed);
    QObject::connect(reply, &QNetworkReply::downloadProgress, idle, progressed);
    // An endless or huge answer is cut off instead of held whole.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [transfer, reply](qint64 received, qint64 total) {
        if (received > largestImageEditAnswerBytes || total > largestImageEditAnswerBytes) {
            transfer->oversized = true;
            reply->abort();
        }
    });

    QObject::connect(reply, &QNetworkReply::finished, manager, [transfer, reply, manager] {
        manager->deleteLater();
        if (transfer->cancelled)
            return transfer->finish(cancellationError());
        if (transfer->timedOut)
            return transfer->finish(timeoutError());
        if (transfer->oversized)
            return transfer->finish(oversizedAnswerError());
        if (isTransportError(*reply))
            return transfer->finish(ServiceError{networkErrorDomain, int(reply->error()), reply->errorString()});
        transfer->finish(interpretImageEditBody(reply->readAll()));
    });
}

} // namespace

void ImageEditTask::cancel()
{
    if (!transfer_) {
        if (auto cancel = std::exchange(standInCancel_, nullptr))
            cancel();
        return;
    }
    auto transfer = transfer_;
    QMetaObject::invokeMethod(NetworkThread::context(), [transfer] {
        if (transfer->finished)
            return;
        transfer->cancelled = true;
        if (transfer->reply)
            transfer->reply->abort();
    });
}

bool ImageEditTask::isFinished() const
{
    if (!transfer_)
        return !standInCancel_;
    return transfer_->finished;
}

OpenAIImageEditAPI::OpenAIImageEditAPI()
    : OpenAIImageEditAPI(ImageEditSettings::apiKey(), ImageEditSettings::endpoint())
{
}

OpenAIImageEditAPI::OpenAIImageEditAPI(QString apiKey, QUrl endpoint, ImageEditTimeouts timeouts)
    : apiKey_(std::move(apiKey)), endpoint_(std::move(endpoint)), timeouts_(timeouts)
{
}

std::shared_ptr<ImageEditTask> OpenAIImageEditAPI::editImage(const EffectImage& image, const QString& prompt,
                                                             EditCompletion completion)
{
    // A key that would break the request's header lines never leaves.
    if (const Outcome<void> key = ImageEditSettings::checkApiKey(apiKey_); !key) {
        completion(clientError(key.error()));
        return nullptr;
    }
    const QByteArray png = image.encoded("png");
    if (png.isEmpty()) {
        completion(clientError(QStringLiteral("Failed to encode UIImage as PNG")));
        return nullptr;
    }
    const QString boundary = makeMultipartBoundary();

    QNetworkRequest request(endpoint_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    // The key goes to the service's own origin only: a redirect elsewhere
    // would carry it along, so it ends the request with an error instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Authorization", "Bearer " + apiKey_.toUtf8());
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8());
    request.setRawHeader("OpenAI-Purpose", "image-generation");
    const QByteArray body = buildMultipartBody(boundary, {prompt, png});

    auto transfer = std::make_shared<ImageEditTransfer>();
    transfer->completion = std::move(completion);
    transfer->apiKey = apiKey_;
    const ImageEditTimeouts timeouts = timeouts_;
    QMetaObject::invokeMethod(NetworkThread::context(), [transfer, request, body, timeouts] {
        startTransfer(transfer, request, body, timeouts);
    });
    return std::make_shared<ImageEditTask>(transfer);
}

} // namespace gurnbox
