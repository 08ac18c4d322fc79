/*
 * Turns the image-edit service's HTTP body into an image or a ServiceError. interpretImageEditBody
 * first tries the success shape, a "data" array of base64 images. Only if that fails does it try
 * the service's error shape. decode reports each problem with a code and text of
 * decodingErrorDomain.
 */
#include "styling/imageedit/ImageEditResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/StrictBase64.h"
#include "styling/imageedit/OpenAIImageEditAPI.h"

namespace gurnbox {
namespace {

// Codes of decodingErrorDomain.
enum DecodingCode {
    dataCorrupted = 1,
    keyNotFound = 2,
    typeMismatch = 3
};

ServiceError decodingError(int code, const QString& text)
{
    return {decodingErrorDomain, code, text};
}

} // namespace

Outcome<ImageEditResponse, ServiceError> ImageEditResponse::decode(const QByteArray& body)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    // Any parse problem, an empty body included, gives dataCorrupted. The checks then go from the
    // outside in, so the first mismatch found is the one reported.
    if (parseError.error != QJsonParseError::NoError)
        return decodingError(dataCorrupted, QStringLiteral("The data couldn't be read because it isn't valid JSON."));
    if (!doc.isObject())
        return decodingError(typeMismatch, QStringLiteral("Expected an object at the top level."));
    const QJsonObject root = doc.object();
    if (!root.contains(QLatin1String("data")))
        return decodingError(keyNotFound, QStringLiteral("No value associated with key \"data\"."));
    if (!root.value(QLatin1String("data")).isArray())
        return decodingError(typeMismatch, QStringLiteral("Expected an array for key \"data\"."));
    ImageEditResponse response;
    // One bad element fails the whole response, while an empty array decodes as success with no
    // data.
    for (const QJsonValue& element : root.value(QLatin1String("data")).toArray()) {
        if (!element.isObject())
            return decodingError(typeMismatch, QStringLiteral("Expected an object in \"data\"."));
        const QJsonValue b64 = element.toObject().value(QLatin1String("b64_json"));
        // isUndefined means the key is absent. A present null instead fails the string check below
        // as typeMismatch.
        if (b64.isUndefined())
            return decodingError(keyNotFound, QStringLiteral("No value associated with key \"b64_json\"."));
        if (!b64.isString())
            return decodingError(typeMismatch, QStringLiteral("Expected a string for key \"b64_json\"."));
        response.data.push_back({b64.toString()});
    }
    return response;
}

std::optional<ErrorResponse> ErrorResponse::decode(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonValue error = doc.object().value(QLatin1String("error"));
    if (!error.isObject())
        return std::nullopt;
    const QJsonValue message = error.toObject().value(QLatin1String("message"));
    const QJsonValue type = error.toObject().value(QLatin1String("type"));
    if (!message.isString() || !type.isString())
        return std::nullopt;
    return ErrorResponse{{message.toString(), type.toString()}};
}

Outcome<EffectImage, ServiceError> interpretImageEditBody(const QByteArray& body)
{
    // This is checked before decoding, so an empty body gets this message instead of a JSON error.
    if (body.isEmpty())
        return OpenAIImageEditAPI::clientError(QStringLiteral("No data received from server"));
    const auto decoded = ImageEditResponse::decode(body);
    if (decoded) {
        const ServiceError invalid =
            OpenAIImageEditAPI::clientError(QStringLiteral("Invalid image data from response"));
        if (decoded->data.empty())
            return invalid;
        // Only the first image is used. A body that decodes but holds no usable image fails with
        // this invalid-data error, never with the service's error message.
        const auto bytes = strictBase64Decode(decoded->data.front().b64_json);
        if (!bytes)
            return invalid;
        auto image = EffectImage::fromEncoded(*bytes);
        if (!image)
            return invalid;
        return EffectImage(image->bitmap(), 1.0, image->orientation());
    }
    if (auto error = ErrorResponse::decode(body))
        return OpenAIImageEditAPI::clientError(error->error.message);
    // Neither shape matched, so the first attempt's decoding error is returned. For example, a
    // body of {} gives keyNotFound for "data".
    return decoded.failure();
}

} // namespace gurnbox
