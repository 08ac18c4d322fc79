#pragma once
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "capture/StillCamera.h"

// What the camera benchmarks play: a second of 720p frames as JPEG files,
// each a little shifted; a second of a sample face walking across a 720p
// frame; and one 12-megapixel JPEG, made once per run.
namespace gurnbox::bench {

struct CameraFiles {
    static constexpr int clipFrames = 30;
    QTemporaryDir dir;
    QString frames = dir.filePath("frames");
    QString faceFrames = dir.filePath("face-frames");
    QString twoFaceFrames = dir.filePath("two-face-frames");
    QString still = dir.filePath("still.jpg");
    CameraFiles();
};

CameraFiles& files();

// Lets the camera threads and the processing queue run for a while.
void runEventsFor(double seconds);

// Wall time of one still: `capture` starts it and hands the answer to the
// handler it is given.
double timeOneStill(const std::function<void(StillCamera::StillHandler)>& capture);

} // namespace gurnbox::bench
