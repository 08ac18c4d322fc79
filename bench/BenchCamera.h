#pragma once
#include <QString>
#include <QTemporaryDir>

// What the camera benchmarks play: a second of 720p frames as JPEG files,
// each a little shifted, and one 12-megapixel JPEG, made once per run.
namespace gurnbox::bench {

struct CameraFiles {
    static constexpr int clipFrames = 30;
    QTemporaryDir dir;
    QString frames = dir.filePath("frames");
    QString still = dir.filePath("still.jpg");
    CameraFiles();
};

CameraFiles& files();

// Lets the camera threads and the processing queue run for a while.
void runEventsFor(double seconds);

} // namespace gurnbox::bench
