#include "platform/Log.h"

#include <QStringList>
#include <cstdio>
#include <mutex>

namespace gurnbox {
namespace {
std::mutex sinkMutex;
LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}
} // namespace

void logLine(const QString& line)
{
    std::lock_guard lock(sinkMutex);
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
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
