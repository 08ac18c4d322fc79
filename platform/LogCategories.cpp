#include "platform/LogCategories.h"

namespace gurnbox {

Q_LOGGING_CATEGORY(lcGeneral, "gurnbox")
Q_LOGGING_CATEGORY(lcPlatform, "gurnbox.platform")
Q_LOGGING_CATEGORY(lcGpu, "gurnbox.gpu")
Q_LOGGING_CATEGORY(lcEffects, "gurnbox.effects")
Q_LOGGING_CATEGORY(lcStyles, "gurnbox.styles")
Q_LOGGING_CATEGORY(lcQuota, "gurnbox.quota")
Q_LOGGING_CATEGORY(lcLibrary, "gurnbox.library")
Q_LOGGING_CATEGORY(lcCapture, "gurnbox.capture")
Q_LOGGING_CATEGORY(lcWidgets, "gurnbox.widgets")
Q_LOGGING_CATEGORY(lcApp, "gurnbox.app")
// Off below warnings unless asked for: the libraries' chatter is not ours.
Q_LOGGING_CATEGORY(lcLibraries, "gurnbox.libraries", QtWarningMsg)

} // namespace gurnbox
