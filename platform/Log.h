#pragma once
#include <QMessageLogger>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/LogCategories.h"

namespace gurnbox {

// The console log: one line per event, fixed texts, each under its
// subsystem's category (platform/LogCategories.h). Tests swap the sink to
// read what was said.
using LogCategory = QMessageLogger::CategoryFunction;

// What happened (an info message of the category).
void logLine(LogCategory category, const QString& line);
// Something could not be done as asked (a warning of the category).
void logProblem(LogCategory category, const QString& line);
// A line no subsystem has claimed yet: the "gurnbox" category.
inline void logLine(const QString& line)
{
    logLine(lcGeneral, line);
}

// Makes what the libraries below us print through Qt's log our own lines of
// "gurnbox.libraries", at most at the info level: Qt's image readers and
// colour-profile parser (libpng's "iCCP: known incorrect sRGB profile" on many
// photos), Qt Multimedia's media backends and the bare debug lines of Qt's
// plugins. They speak of their own
// workings, and our code reports every failure that matters to the user
// itself, so they show only with --verbose (or QT_LOGGING_RULES). Fatal
// messages pass unchanged. Installed once, at start.
void routeLibraryMessages();

using LogSink = std::function<void(const QString&)>;

// Replaces the sink for its lifetime and collects every line said meanwhile,
// whatever the filter rules.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& line) const { return lines_.contains(line); }
    bool containsPrefix(const QString& prefix) const;

private:
    QStringList lines_;
    LogSink previous_;
};

} // namespace gurnbox
