#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture/StillCamera.h"
#include "effects/gpu/GpuNode.h"
#include "faces/FaceFit.h"

namespace gurnbox {

// The booth's burst: four stills half a second apart, each taken as the
// shutter takes one (a fresh instance of the distortion, the camera's full
// size). A still that comes late pushes the next one back, never closer.
// Main thread; the camera must be running.
class BurstCapture : public QObject {
    Q_OBJECT
public:
    static constexpr int shots = 4;
    static constexpr int spacingMs = 500;

    // All four pictures, or none and why.
    using Done = std::function<void(std::optional<std::vector<EffectImage>> pictures, const QString& error)>;

    // `fitted`: the values the live instances drew with while following
    // faces, a set per face; every still is drawn with them, as the screen
    // showed it.
    BurstCapture(std::shared_ptr<StillCamera> camera, QString className, QObject* parent = nullptr,
                 std::vector<faces::FittedValues> fitted = {});

    void start(Done done);
    int picturesTaken() const { return int(pictures_.size()); }

signals:
    // After each still, with how many are in (1 to 4).
    void pictureTaken(int count);

private:
    void shoot();

    std::shared_ptr<StillCamera> camera_;
    QString className_;
    std::vector<faces::FittedValues> fitted_;
    Done done_;
    std::vector<EffectImage> pictures_;
    gpu::GpuFilterPtr effect_;
    qint64 startedMs_ = 0;
};

} // namespace gurnbox
