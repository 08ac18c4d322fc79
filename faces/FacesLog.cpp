/*
 * Defines the faces logging category that the header declares.
 */
#include "faces/FacesLog.h"

namespace gurnbox {

Q_LOGGING_CATEGORY(lcFaces, "gurnbox.faces")

} // namespace gurnbox
