#pragma once
#include <QLoggingCategory>

namespace gurnbox {

// "gurnbox.faces": the face model, faces found, effects fitted to them.
Q_DECLARE_LOGGING_CATEGORY(lcFaces)

} // namespace gurnbox
