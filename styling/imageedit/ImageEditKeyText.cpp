/*
 * Checks pasted image-edit keys and builds the masked form shown on screen.
 */
#include "styling/imageedit/ImageEditKeyText.h"

namespace gurnbox {

Outcome<QString> acceptedImageEditKey(const QString& pasted)
{
    const QString key = pasted.trimmed();
    if (key.isEmpty())
        return Failure(QStringLiteral("Paste a key first."));
    for (const QChar c : key)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return Failure(QStringLiteral("A key is one line of letters, digits and signs, without spaces."));
    return key;
}

QString maskedImageEditKey(const QString& key)
{
    if (key.isEmpty())
        return {};
    constexpr int shownTail = 4;
    constexpr int shortestWithTail = 16;
    const QString dots(8, QChar(0x2022));
    // A 15-character key shows only the eight dots; a 16-character key shows the eight dots and
    // its last four characters.
    return key.size() < shortestWithTail ? dots : dots + key.right(shownTail);
}

} // namespace gurnbox
