// A face moving across live frames: the tracker keeps its points on it, and
// the fit that follows it is still while the face is still.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>
#include <thread>

#include "effects/engine/FilterEngine.h"
#include "faces/FaceFinder.h"
#include "faces/FollowedFit.h"
#include "faces/LiveFaceTracker.h"
#include "platform/Resources.h"

using namespace gurnbox;

TEST(LiveFaceTracker, FollowsAFaceAcrossTheFrameWithoutJitter)
{
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const auto sample = Resources::image("Face1");
    ASSERT_TRUE(sample);
    const QImage face = sample->bitmap().scaled(360, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto alone = faces::findFaces(face);
    ASSERT_TRUE(alone && alone->size() == 1u);
    const QPointF nose = alone->front().nose();

    // Still for a second, a second walking right, still for a second; 30
    // frames a second in real time, as a camera delivers them.
    auto placeAt = [](int frame) { return 100 + 20 * std::clamp(frame - 30, 0, 30); };
    faces::LiveFaceTracker tracker;
    const gpu::EffectParameters described = FilterEngine::parametersOfClass("LFFBigNoseEffect2");
    faces::FollowedFit follow(described);
    const QSize size(1280, 720);
    double stillStep = 0;
    QPointF previous;
    int framesWithFace = 0;
    for (int frame = 0; frame < 90; ++frame) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(100, 110, 120));
        QPainter painter(&picture);
        painter.drawImage(placeAt(frame), 120, face);
        painter.end();
        const double seconds = frame / 30.0;
        const auto found = tracker.track(picture, seconds);
        std::optional<faces::FittedValues> fit;
        if (!found.empty()) {
            ++framesWithFace;
            const QPointF truth = nose + QPointF(placeAt(frame), 120);
            EXPECT_LT(QLineF(found.front().nose(), truth).length(), 12) << "frame " << frame;
            fit = faces::fittedValues(described, found.front(), size);
        }
        const faces::FittedValues values = follow.next(fit, seconds);
        for (const auto& v : values)
            if (v.name == "center") {
                const QPointF center = v.value.toPointF();
                if (frame >= 75)
                    stillStep = std::max(stillStep, QLineF(center, previous).length());
                previous = center;
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    // The first search takes a few frames.
    EXPECT_GT(framesWithFace, 60);
    // Under a pixel of the 1280-pixel frame from one frame to the next.
    EXPECT_LT(stillStep, 1.0 / 1280);
}
