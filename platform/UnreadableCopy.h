#pragma once
#include <QByteArray>
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// Keeps stored bytes that could not be read, exactly as they were, in a new
// file "<stem>-<UTC time stamp>.unreadable" of `folder` before anything may
// be written over them. Every copy gets a name of its own: a later
// corruption never replaces an earlier copy. A copy is its owner's only:
// what could not be read may hold the image-edit key. Returns the copy's
// path.
Outcome<QString> keepUnreadableCopy(const QString& folder, const QString& stem, const QByteArray& bytes);

} // namespace gurnbox
