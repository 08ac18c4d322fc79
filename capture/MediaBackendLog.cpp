/*
 * Installs one process-wide FFmpeg log callback, exactly once. The level is fixed at install time,
 * INFO or FATAL depending on whether the libraries category shows info. The callback formats each
 * message into a single trimmed line and hands it to that category, dropping lines that come out
 * blank.
 */
#include "capture/MediaBackendLog.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdarg>
#include <mutex>

#include "platform/Log.h"

namespace gurnbox {
namespace {

void forward(void* context, int level, const char* format, va_list arguments)
{
    // The callback replaces FFmpeg's default one and gets every message, so the level set below is
    // applied here.
    if (level > av_log_get_level())
        return;
    // FFmpeg hands over a line in parts; it keeps the prefix state here.
    static thread_local int printPrefix = 1;
    // Longer lines are cut to fit this buffer.
    char line[1024];
    av_log_format_line2(context, level, format, arguments, line, sizeof line, &printPrefix);
    QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty())
        return;
    text.prepend(QStringLiteral("FFmpeg: "));
    if (level <= AV_LOG_FATAL)
        logProblem(lcLibraries, text);
    else
        logLine(lcLibraries, text);
}

} // namespace

void routeMediaBackendLog()
{
    static std::once_flag routed;
    std::call_once(routed, [] {
        av_log_set_level(lcLibraries().isInfoEnabled() ? AV_LOG_INFO : AV_LOG_FATAL);
        av_log_set_callback(forward);
    });
}

} // namespace gurnbox
