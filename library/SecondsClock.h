#pragma once
#include <QDateTime>
#include <functional>

namespace gurnbox {

// Whole seconds since 1970, truncated: the time stamp of library records and
// picture file names. Tests put a fixed clock in its place.
using SecondsClock = std::function<qint64()>;

inline qint64 systemSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace gurnbox
