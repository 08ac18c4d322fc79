/*
 * Builds an image-edit request body in memory: a random boundary, then each text field and the PNG
 * as parts between its delimiters, then the closing delimiter.
 */
#include "styling/imageedit/MultipartBody.h"

#include <QUuid>

namespace gurnbox {
namespace {
const QByteArray crlf("\r\n");
}

QString makeMultipartBoundary()
{
    return QStringLiteral("Boundary-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray buildMultipartBody(const QString& boundary, const ImageEditForm& form)
{
    const QByteArray delimiter = "--" + boundary.toUtf8();
    QByteArray body;
    // The capacity estimate is the picture, about 1 KB for headers and short fields, and up to
    // three UTF-8 bytes per prompt character; the array still grows past it if needed.
    body.reserve(form.png.size() + 1024 + form.prompt.size() * 3);
    const std::pair<const char*, QString> fields[] = {
        {"model", form.model}, {"prompt", form.prompt}, {"size", form.size}, {"quality", form.quality}};
    for (const auto& [name, value] : fields) {
        body += delimiter + crlf;
        body += "Content-Disposition: form-data; name=\"" + QByteArray(name) + "\"" + crlf + crlf;
        body += value.toUtf8() + crlf;
    }
    body += delimiter + crlf;
    body += "Content-Disposition: form-data; name=\"image\"; filename=\"image.png\"" + crlf;
    body += "Content-Type: image/png" + crlf + crlf;
    body += form.png + crlf;
    body += delimiter + "--" + crlf;
    return body;
}

} // namespace gurnbox
