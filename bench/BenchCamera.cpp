/*
 * Builds the camera benchmarks' input files once per run in a temporary directory, and gives two
 * ways to wait: one spins a Qt event loop for a fixed time, the other spins one until a still
 * capture answers and times it.
 */
#include "bench/BenchCamera.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "platform/Resources.h"

namespace gurnbox::bench {

CameraFiles::CameraFiles()
{
    QDir().mkpath(frames);
    const QImage& frame = frame720p();
    // Frame i is the 720p picture moved 8i pixels left, the uncovered right edge set to zero by
    // QImage::copy; names are zero-padded, 7 becoming 007.jpg, so name order is frame order.
    for (int i = 0; i < clipFrames; ++i)
        frame.copy(i * 8, 0, frame.width(), frame.height())
            .save(QDir(frames).filePath(QStringLiteral("%1.jpg").arg(i, 3, 10, QChar('0'))), "JPEG", 90);
    still12MP().save(still, "JPEG", 90);
    QDir().mkpath(faceFrames);
    QDir().mkpath(twoFaceFrames);
    const auto face = Resources::image("Face1");
    const auto other = Resources::image("Face3");
    // If either sample face is missing, both face folders stay empty.
    for (int i = 0; i < clipFrames && face && other; ++i) {
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(QColor(100, 110, 120));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(200 + 20 * i, 120, 360, 480), face->bitmap());
        picture.save(QDir(faceFrames).filePath(QStringLiteral("%1.jpg").arg(i, 3, 10, QChar('0'))), "JPEG", 90);
        // The face walks half as far, a second one stands at the right.
        picture.fill(QColor(100, 110, 120));
        painter.drawImage(QRect(60 + 10 * i, 120, 360, 480), face->bitmap());
        painter.drawImage(QRect(900, 200, 300, 400), other->bitmap());
        painter.end();
        picture.save(QDir(twoFaceFrames).filePath(QStringLiteral("%1.jpg").arg(i, 3, 10, QChar('0'))), "JPEG", 90);
    }
}

CameraFiles& files()
{
    // Built on the first call only, so every benchmark shares one set of files.
    static CameraFiles made;
    return made;
}

void runEventsFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

double timeOneStill(const std::function<void(StillCamera::StillHandler)>& capture)
{
    bool done = false;
    QEventLoop loop;
    return seconds([&] {
        capture([&](std::optional<EffectImage> photo) {
            benchmark::DoNotOptimize(photo);
            done = true;
            loop.quit();
        });
        // The done check covers a capture that answers before returning: quit() before exec()
        // would not end the later exec(), which would then wait forever.
        if (!done)
            loop.exec();
    });
}

} // namespace gurnbox::bench
