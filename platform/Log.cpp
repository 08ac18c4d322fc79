#include "platform/Log.h"

#include <QDebug>
#include <QStringList>
#include <mutex>

namespace gurnbox {
namespace {
std::mutex sinkMutex;
LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

// The sink when a test set one, else Qt's message handler (which prints the
// category before the line, and drops it when the category's rules say so).
void say(LogCategory category, QtMsgType type, const QString& line)
{
    {
        std::lock_guard lock(sinkMutex);
        if (auto& sink = currentSink()) {
            sink(line);
            return;
        }
    }
    const QLoggingCategory& c = category();
    if (!c.isEnabled(type))
        return;
    QMessageLogger logger(nullptr, 0, nullptr, c.categoryName());
    if (type == QtWarningMsg)
        logger.warning().noquote() << line;
    else
        logger.info().noquote() << line;
}
} // namespace

void logLine(LogCategory category, const QString& line)
{
    say(category, QtInfoMsg, line);
}

void logProblem(LogCategory category, const QString& line)
{
    say(category, QtWarningMsg, line);
}

LogCapture::LogCapture()
{
    std::lock_guard lock(sinkMutex);
    previous_ = currentSink();
    currentSink() = [this](const QString& line) { lines_.append(line); };
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(sinkMutex);
    currentSink() = previous_;
}

bool LogCapture::containsPrefix(const QString& prefix) const
{
    for (const auto& line : lines_)
        if (line.startsWith(prefix))
            return true;
    return false;
}

} // namespace gurnbox
