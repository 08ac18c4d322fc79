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

QtMessageHandler handlerBeforeRouting = nullptr;

// Lines of the libraries below us; our own categories, the layouts' and
// the bare warnings of code of ours pass as they are.
bool comesFromLibraries(QtMsgType type, const char* category)
{
    const QByteArray name(category ? category : "default");
    if (name == "default")
        return type == QtDebugMsg || type == QtInfoMsg;
    return name.startsWith("qt.gui.imageio") || name.startsWith("qt.gui.icc") || name.startsWith("qt.multimedia");
}

void routeLibraryMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && comesFromLibraries(type, context.category)) {
        say(lcLibraries, QtInfoMsg, message);
        return;
    }
    handlerBeforeRouting(type, context, message);
}

} // namespace

void routeLibraryMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] { handlerBeforeRouting = qInstallMessageHandler(routeLibraryMessage); });
}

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
