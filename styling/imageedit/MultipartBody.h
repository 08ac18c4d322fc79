#pragma once
#include <QByteArray>
#include <QString>

namespace gurnbox {

// The multipart/form-data body of an image edit, built whole in memory:
// the text parts "model", "prompt", "size" and "quality" in that order, then
// the picture as "image.png", then the closing delimiter.
struct ImageEditForm {
    QString prompt;
    QByteArray png;
    QString model = QStringLiteral("gpt-image-1");
    QString size = QStringLiteral("1024x1024");
    QString quality = QStringLiteral("medium");
};

// "Boundary-" and a new random UUID in upper case (45 characters).
QString makeMultipartBoundary();
QByteArray buildMultipartBody(const QString& boundary, const ImageEditForm& form);

} // namespace gurnbox
