#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace gurnbox {

// Standard Base64 without tolerance: no line breaks, no spaces, no missing
// padding. None when the text is not exactly that, so a stray character
// never turns into bytes that look like data.
std::optional<QByteArray> strictBase64Decode(const QString& text);

} // namespace gurnbox
