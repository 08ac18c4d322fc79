#pragma once
#include <QByteArray>
#include <QIODevice>

#include "platform/Outcome.h"

namespace gurnbox {

// The encoded picture a stream (standard input) carries, read up to its end.
// A stream can be endless: reading stops as soon as the first bytes are no
// picture this program decodes, or once the stream goes on past what the
// largest picture it accepts could take (the limit is named in the message).
Outcome<QByteArray> readPictureStream(QIODevice& stream, const QString& what);

} // namespace gurnbox
