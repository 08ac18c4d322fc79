#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace gurnbox {

// The console log: one line per event, fixed texts. Tests swap the sink to
// read what was said.
void logLine(const QString& line);

using LogSink = std::function<void(const QString&)>;

// Replaces the sink for its lifetime and collects every line said meanwhile.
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
