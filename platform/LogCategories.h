#pragma once
#include <QLoggingCategory>

namespace gurnbox {

// One logging category per subsystem, so that a user can pick which console
// lines to see with QT_LOGGING_RULES (for example
// QT_LOGGING_RULES="gurnbox.quota.info=false" hides the quota's chatter).
// Lines that tell what happened are info messages; lines about something that
// could not be done as asked are warnings. The command line shows the info
// messages only when given --verbose.
Q_DECLARE_LOGGING_CATEGORY(lcGeneral)  // "gurnbox": lines no subsystem has claimed
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // "gurnbox.platform": preferences, data folders
Q_DECLARE_LOGGING_CATEGORY(lcGpu)      // "gurnbox.gpu": GL context, shaders, framebuffers
Q_DECLARE_LOGGING_CATEGORY(lcEffects)  // "gurnbox.effects": effect catalogue, display lists, effect set-up
Q_DECLARE_LOGGING_CATEGORY(lcStyles)   // "gurnbox.styles": style catalogue
Q_DECLARE_LOGGING_CATEGORY(lcQuota)    // "gurnbox.quota": device record, quota checks, credits
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)  // "gurnbox.library": saved pictures and their files
Q_DECLARE_LOGGING_CATEGORY(lcCapture)  // "gurnbox.capture": photo sources and cameras
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)  // "gurnbox.widgets": fonts and reusable pieces
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // "gurnbox.app": launch, screens, platform services of the app
// "gurnbox.libraries": what the libraries below us say on their own (the
// media backend and FFmpeg, the image decoders; see routeLibraryMessages).
// Its info lines are off unless asked for (verboseLogRules).
Q_DECLARE_LOGGING_CATEGORY(lcLibraries)

// The filter rules that hide every category's info and debug messages
// (QLoggingCategory::setFilterRules); QT_LOGGING_RULES still overrides them.
inline constexpr const char* quietLogRules = "gurnbox*.debug=false\ngurnbox*.info=false";
// The rules of --verbose: every category's info messages, the libraries' too.
inline constexpr const char* verboseLogRules = "gurnbox*.info=true";

} // namespace gurnbox
