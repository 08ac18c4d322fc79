// A face moving across live frames: the tracker keeps its points on it, and
// the fit that follows it is still while the face is still; also when the
// searches come late, as on a busy or slow machine.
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

class LiveFaceTrackerTest : public testing::TestWithParam<int> {};

TEST_P(LiveFaceTrackerTest, FollowsAFaceAcrossTheFrameWithoutJitter)
{
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const auto sample = Resources::image("Face1");
    ASSERT_TRUE(sample);
    const QImage face = sample->bitmap().scaled(360, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto alone = faces::findFaces(face);
    ASSERT_TRUE(alone && alone->size() == 1u);
    const QPointF nose = alone->front().nose();

    // Still until first found (the first search may take a while on a busy
    // machine), then still for a second, a second walking right (300
    // pixels), still for a second; 30 frames a second in real time, as a
    // camera delivers them. Each search takes at least the parameter's
    // milliseconds: the face walks on meanwhile.
    const int searchMilliseconds = GetParam();
    auto search = [searchMilliseconds](const QImage& frame) {
        const auto started = std::chrono::steady_clock::now();
        auto found = faces::findFacesInLiveFrame(frame);
        std::this_thread::sleep_until(started + std::chrono::milliseconds(searchMilliseconds));
        return found;
    };
    auto placeAt = [](int frame) { return 100 + 10 * std::clamp(frame - 30, 0, 30); };
    faces::LiveFaceTracker tracker(4, search);
    const gpu::EffectParameters described = FilterEngine::parametersOfClass("LFFBigNoseEffect2");
    faces::FollowedFit follow(described);
    const QSize size(1280, 720);
    double stillStep = 0;
    QPointF previous;
    auto frameWithFaceAt = [&](int x) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(100, 110, 120));
        QPainter painter(&picture);
        painter.drawImage(x, 120, face);
        return picture;
    };
    int waited = 0;
    while (tracker.track(frameWithFaceAt(placeAt(0)), -60.0 + waited / 30.0).empty() && waited < 1800) {
        ++waited;
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    int framesWithFace = 0;
    std::optional<QPointF> firstBoxFromNose;
    for (int frame = 0; frame < 90; ++frame) {
        const double seconds = frame / 30.0;
        const auto found = tracker.track(frameWithFaceAt(placeAt(frame)), seconds);
        std::optional<faces::FittedValues> fit;
        if (!found.empty()) {
            ++framesWithFace;
            const QPointF truth = nose + QPointF(placeAt(frame), 120);
            EXPECT_LT(QLineF(found.front().nose(), truth).length(), 12) << "frame " << frame;
            // The box stays on the face as well, within the search's own
            // unsteadiness (a tenth of the box): the next frame's points
            // start from it.
            const QPointF boxFromNose = found.front().box.center() - truth;
            if (!firstBoxFromNose)
                firstBoxFromNose = boxFromNose;
            EXPECT_LT(QLineF(boxFromNose, *firstBoxFromNose).length(), found.front().box.width() / 10)
                << "frame " << frame;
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
    EXPECT_EQ(framesWithFace, 90);
    // Under a pixel of the 1280-pixel frame from one frame to the next.
    EXPECT_LT(stillStep, 1.0 / 1280);
}

// As fast as the machine searches, and searches of over half a second.
INSTANTIATE_TEST_SUITE_P(SearchTakes, LiveFaceTrackerTest, testing::Values(0, 700),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });
