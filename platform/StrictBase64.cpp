/*
 * Decodes Base64 only when the text is exact: a length that is a multiple of four, the standard
 * alphabet, and padding only as the last one or two characters. Qt then decodes with aborting on
 * errors.
 */
#include "platform/StrictBase64.h"

namespace gurnbox {

std::optional<QByteArray> strictBase64Decode(const QString& text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool alphabet = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' ||
                              u == '/' || u == '=';
        if (!alphabet)
            return std::nullopt;
    }
    // Padding only at the very end, at most two characters of it.
    const qsizetype firstPad = text.indexOf('=');
    // "QQ==" passes, "Q=Q=" fails because the first '=' is at 1, before size - 2, and "QQ=A" fails
    // because a non-'=' follows the first one.
    if (firstPad >= 0 && (firstPad < text.size() - 2 || text.mid(firstPad).count('=') != text.size() - firstPad))
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                 QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return result.decoded;
}

} // namespace gurnbox
