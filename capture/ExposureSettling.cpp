/*
 * Decides when a starting camera's exposure has settled. That is either a fixed delay, or
 * brightness holding steady above a dark level, or else a time cap. The helpers measure mean luma
 * on a small grid and test a picture for being near black.
 */
#include "capture/ExposureSettling.h"

#include <algorithm>
#include <cmath>

namespace gurnbox {

ExposureSettling::ExposureSettling(std::optional<double> fixedDelay) : fixedDelay_(fixedDelay) {}

bool ExposureSettling::addFrame(double seconds, double brightness)
{
    // Once settled, it stays settled and later frames are ignored.
    if (settled_)
        return true;
    if (fixedDelay_) {
        // With a fixed delay, brightness plays no part.
        settled_ = seconds >= *fixedDelay_;
        return settled_;
    }
    recent_.emplace_back(seconds, brightness);
    // Keep the newest frame that is at least steadySeconds old as the one to
    // compare with.
    while (recent_.size() > 2 && recent_[1].first <= seconds - steadySeconds)
        recent_.pop_front();
    const auto& [thenSeconds, thenBrightness] = recent_.front();
    // During the first `steadySeconds` the oldest frame is too recent, so the reading is never
    // steady.
    const bool longEnough = seconds - thenSeconds >= steadySeconds;
    // The tolerance is whichever is larger: a fixed number of levels, or a share of the current
    // brightness.
    const double tolerance = std::max(steadyLevels, steadyShare * brightness);
    const bool steady = longEnough && std::abs(brightness - thenBrightness) < tolerance && brightness > darkLevel;
    // `maximumSeconds` settles even a picture that never steadies or stays dark.
    settled_ = seconds >= maximumSeconds || (seconds >= minimumSeconds && steady);
    return settled_;
}

namespace {

QImage asRgb32(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

double meanBrightness(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    constexpr int side = 64;
    // The picture is shrunk to at most 64 × 64, never enlarged and ignoring aspect, since only the
    // mean is wanted: 1280 × 720 becomes 64 × 64.
    const QImage grid = asRgb32(picture.scaled(std::min(picture.width(), side), std::min(picture.height(), side),
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation));
    double sum = 0;
    for (int y = 0; y < grid.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(grid.constScanLine(y));
        for (int x = 0; x < grid.width(); ++x)
            sum += 0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]);
    }
    return sum / (double(grid.width()) * grid.height());
}

bool isAllBlack(const QImage& picture)
{
    constexpr int black = 8;
    const QImage rgb = asRgb32(picture);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qRed(line[x]) > black || qGreen(line[x]) > black || qBlue(line[x]) > black)
                return false;
    }
    // A null picture has no rows, so the loop passes and this gives false.
    return !rgb.isNull();
}

} // namespace gurnbox
