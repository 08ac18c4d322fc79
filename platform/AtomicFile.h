#pragma once
#include <QByteArray>
#include <QString>

namespace gurnbox {

// Writes the whole file or nothing: the bytes go to a temporary file beside
// it, which replaces the old one only once everything is on disk. On failure
// `error` (when given) says why and any old file is left as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace gurnbox
