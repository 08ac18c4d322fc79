#pragma once
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// The image-edit key as a person pastes it: blanks around it go; what is left
// must be one run of visible ASCII characters, as it travels in an HTTP
// header. Anything else (an empty paste, a line break, a tab, a space inside,
// a letter from beyond ASCII) is refused with a reason that never repeats the
// key itself.
Outcome<QString> acceptedImageEditKey(const QString& pasted);

// The key as a screen may show it: dots, and its last four characters for
// keys long enough that those give nothing away.
QString maskedImageEditKey(const QString& key);

} // namespace gurnbox
