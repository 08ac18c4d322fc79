#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/EffectImage.h"
#include "platform/Outcome.h"
#include "styling/imageedit/ServiceError.h"

namespace gurnbox {

// The service's answers. Keys are matched exactly and every field is
// required: a missing or mistyped field fails the whole record.
struct ImageData {
    QString b64_json;
};

struct ImageEditResponse {
    std::vector<ImageData> data;
    // The record, or the decoding error (domain decodingErrorDomain).
    static Outcome<ImageEditResponse, ServiceError> decode(const QByteArray& body);
};

struct ErrorDetail {
    QString message;
    QString type;
};

struct ErrorResponse {
    ErrorDetail error;
    static std::optional<ErrorResponse> decode(const QByteArray& body);
};

// Judges a body that arrived without a transport error: the edited picture,
// or the error the caller gets (see OpenAIImageEditAPI).
Outcome<EffectImage, ServiceError> interpretImageEditBody(const QByteArray& body);

} // namespace gurnbox
