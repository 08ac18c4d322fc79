#pragma once
#include "effects/mesh/LFFTriangularDrawingEffect.h"

namespace gurnbox {

// The brain shape turned upside down. Its tables are derived rather than
// stored: the brain positions with y negated, and the texture coordinates of
// the current input rotation with the first coordinate mirrored. They are
// shared by every instance in the process and rebuilt only when a frame
// arrives with a rotation other than the one they were built for.
class LFFBulgeEffect : public LFFTriangularDrawingEffect {
public:
    // How often the shared tables have been built in this process.
    static quint64 tableBuilds();

protected:
    void newFrame(gpu::FrameTime time) override;
};

} // namespace gurnbox
