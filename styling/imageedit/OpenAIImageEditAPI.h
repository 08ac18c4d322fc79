#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/EffectImage.h"
#include "styling/imageedit/ImageEditTask.h"
#include "styling/imageedit/ServiceError.h"

namespace gurnbox {

// Sends one photo and one prompt to the image-edit service
// ("/v1/images/edits") and hands back the edited picture or an error. One
// object per request; it knows nothing of quotas or screens.
//
// Errors of its own have the domain "OpenAIImageEditAPI" and code -1:
// "Failed to encode UIImage as PNG", "No data received from server",
// "Invalid image data from response", or the service's own message.
// Transport errors (cancellation included) and the decoding error of an
// answer that is neither a result nor an error are passed on unchanged.
// How long an image edit may take, in seconds.
// The largest answer taken from the service: an edited picture of any size
// the service makes is far smaller. A longer answer is cut off.
constexpr qint64 largestImageEditAnswerBytes = qint64(64) << 20;

struct ImageEditTimeouts {
    int requestSeconds = 60;   // the request's own, without progress
    int sessionSeconds = 120;  // the transfer's default, without progress
    int resourceSeconds = 300; // the whole transfer
};

class OpenAIImageEditAPI : public std::enable_shared_from_this<OpenAIImageEditAPI> {
public:
    // The edited picture, or the error whose domain and code say what failed.
    using EditCompletion = std::function<void(Outcome<EffectImage, ServiceError> edited)>;

    // Key and service from the settings (ImageEditSettings).
    OpenAIImageEditAPI();
    OpenAIImageEditAPI(QString apiKey, QUrl endpoint, ImageEditTimeouts timeouts = ImageEditTimeouts());

    const QString& apiKey() const { return apiKey_; }
    const QUrl& endpoint() const { return endpoint_; }

    // Starts the upload at once and returns its handle. When the key is
    // empty or unusable (ImageEditSettings::checkApiKey) or the picture
    // cannot be encoded as PNG, the completion runs before this returns, and
    // there is no handle. Otherwise the completion runs once, later, on the
    // network thread (never the caller's).
    std::shared_ptr<ImageEditTask> editImage(const EffectImage& image, const QString& prompt,
                                             EditCompletion completion);

    static inline const QString errorDomain = QStringLiteral("OpenAIImageEditAPI");
    static ServiceError clientError(const QString& text) { return {errorDomain, -1, text}; }

private:
    const QString apiKey_;
    const QUrl endpoint_;
    const ImageEditTimeouts timeouts_;
};

} // namespace gurnbox
