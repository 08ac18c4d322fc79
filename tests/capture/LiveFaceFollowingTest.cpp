// The booth following faces live: a file camera plays a face that stands,
// walks across the frame and stands again; the distortion's fitted centre
// goes with it, mirrored as the front camera shows it, and keeps still while
// the face does. Switching the following off puts the fixed positions back.
// With two faces each keeps an instance of its own, and a face lost lets
// its instance go.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLineF>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "capture/EffectPerFace.h"
#include "capture/FileCamera.h"
#include "capture/LiveChain.h"
#include "capture/LiveFaceFollowing.h"
#include "capture/VideoCamera.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "faces/FaceFinder.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

const QString effectClass = QStringLiteral("LFFBigNoseEffect2");
// Larger than the copy a live frame is tracked on, so the points are
// scaled back to the frame.
const QSize frameSize(960, 540);
// Two seconds standing on the left, one walking 300 pixels right, two
// standing on the right; played in a loop at 30 frames a second.
constexpr int frameCount = 150;
int faceLeftAt(int frame)
{
    return 20 + 10 * std::clamp(frame - 60, 0, 30);
}
bool standing(int frame)
{
    // Clear of the walk and of the jump back at the loop's end.
    return (frame >= 30 && frame < 60) || (frame >= 120 && frame < frameCount);
}

// A frame of the clip; its index is written in the grey of the top rows, so
// the picture shown says which frame it was.
QImage clipFrame(const QImage& face, int frame)
{
    QImage picture(frameSize, QImage::Format_RGB32);
    picture.fill(QColor(100, 110, 120));
    QPainter painter(&picture);
    painter.fillRect(0, 0, frameSize.width(), 12, QColor(frame, frame, frame));
    painter.drawImage(faceLeftAt(frame), 100, face);
    return picture;
}

QPointF centerOf(const faces::FittedValues& values)
{
    for (const auto& v : values)
        if (v.name == QLatin1String("center"))
            return v.value.toPointF();
    return {-1, -1};
}

} // namespace

TEST(LiveFaceFollowing, TheFittedCentreFollowsAWalkingFaceAndKeepsStillWhileItStands)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const auto sample = Resources::image("Face1");
    ASSERT_TRUE(sample);
    const QImage face = sample->bitmap().scaled(240, 320, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QTemporaryDir dir;
    for (int frame = 0; frame < frameCount; ++frame)
        ASSERT_TRUE(clipFrame(face, frame).save(dir.filePath(QStringLiteral("%1.png").arg(frame, 3, 10, QChar('0')))));

    // Where the centre belongs on each side: the still fit of the face the
    // front camera shows there (mirrored).
    const gpu::EffectParameters described = FilterEngine::parametersOfClass(effectClass);
    auto expectedAt = [&](int frame) {
        const QImage shown = clipFrame(face, frame).mirrored(true, false);
        const auto found = faces::findFaces(shown);
        EXPECT_TRUE(found && found->size() == 1u);
        return found && !found->empty() ? centerOf(faces::fittedValues(described, found->front(), frameSize))
                                        : QPointF();
    };
    const QPointF left = expectedAt(45), right = expectedAt(135);
    ASSERT_GT(QLineF(left, right).length(), 0.3);

    FileCameraBackend backend(dir.path());
    auto camera = VideoCamera::make(backend, {SessionPreset::Photo, CameraPosition::Front});
    auto effect = gpu::FilterRegistry::shared().create(effectClass);
    ASSERT_TRUE(effect);
    LivePreview preview;
    preview.setViewPixelSize(frameSize);
    connectLiveChain(camera, effect, preview);
    auto following = std::make_shared<LiveFaceFollowing>();
    following->follow(effect, effectClass);
    camera->setFaceFollowing(following);

    struct Seen {
        int frame;
        QPointF center;
    };
    std::vector<Seen> seen;
    QObject::connect(&preview, &LivePreview::frameChanged, [&] {
        const QImage shown = preview.frame();
        if (shown.isNull())
            return;
        const int frame = qGray(shown.pixel(shown.width() / 2, 2));
        const std::vector<faces::FittedValues> now = following->fittedNow(effect.get());
        if (!now.empty())
            seen.push_back({frame, centerOf(now.front())});
    });
    camera->startCameraCapture();
    // Twice round the clip once a face is followed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.empty(); }, 20000)) << "no face followed";
    QTest::qWait(2 * frameCount * 1000 / 30);
    camera->stopCameraCapture();

    int onLeft = 0, onRight = 0;
    double standingStep = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        if (!standing(s.frame))
            continue;
        const QPointF expected = s.frame < 60 ? left : right;
        EXPECT_LT(QLineF(s.center, expected).length(), 0.02) << "frame " << s.frame;
        (s.frame < 60 ? onLeft : onRight) += 1;
        if (i > 0 && standing(seen[i - 1].frame) && (seen[i - 1].frame < 60) == (s.frame < 60))
            standingStep = std::max(standingStep, QLineF(s.center, seen[i - 1].center).length());
    }
    EXPECT_GT(onLeft, 10);
    EXPECT_GT(onRight, 10);
    // Under a pixel of the frame from one frame shown to the next.
    EXPECT_LT(standingStep, 1.0 / frameSize.width());

    // Off: the effect draws at its fixed positions again.
    following->stopFollowing(effect);
    EXPECT_TRUE(following->fittedNow(effect.get()).empty());
    gpu::GpuContext::shared().runSync([] {});
    const auto center = effect->property("center");
    ASSERT_TRUE(center);
    const auto fixed =
        std::find_if(described.begin(), described.end(), [](const auto& p) { return p.name == "center"; });
    ASSERT_NE(fixed, described.end());
    EXPECT_LT(QLineF(center->toPointF(), fixed->initial.toPointF()).length(), 1e-6);
    disconnectLiveChain(camera, effect, preview);
}

TEST(LiveFaceFollowing, EachFaceKeepsAnInstanceOfItsOwnAndALostFaceLetsItGo)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const QImage picture = test::twoFaces();
    const auto found = faces::findFaces(picture);
    ASSERT_TRUE(found && found->size() == 2u);
    const std::vector<faces::FoundFace>& two = *found;
    const gpu::EffectParameters described = FilterEngine::parametersOfClass(effectClass);
    auto fittedCenter = [&](const faces::FoundFace& face) {
        return centerOf(faces::fittedValues(described, face, picture.size()));
    };
    auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; };

    const auto effect = EffectPerFace::make(effectClass);
    ASSERT_TRUE(effect);
    LiveFaceFollowing following;
    following.follow(effect, effectClass);
    auto fitFor = [&](const std::vector<faces::FoundFace>& faces, int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        do {
            following.fit(faces, picture.size());
            QTest::qWait(20);
        } while (clock.elapsed() < milliseconds);
        return following.fittedNow(effect.get());
    };

    std::vector<faces::FittedValues> now = fitFor(two, 0);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(effect->instancesInUse(), 2u);
    EXPECT_TRUE(near(centerOf(now[0]), fittedCenter(two[0])));
    EXPECT_TRUE(near(centerOf(now[1]), fittedCenter(two[1])));
    // Found in the other order, each face keeps its instance.
    now = fitFor({two[1], two[0]}, 100);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(near(centerOf(now[0]), fittedCenter(two[0])));

    // The first face gone: held for a second, then its instance goes and
    // the one left stays on the other face.
    now = fitFor({two[1]}, 500);
    EXPECT_EQ(now.size(), 2u);
    now = fitFor({two[1]}, 800);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(effect->instancesInUse(), 1u);
    EXPECT_TRUE(near(centerOf(now[0]), fittedCenter(two[1])));
    // Both gone: the last instance fades back to the fixed positions.
    now = fitFor({}, 1800);
    EXPECT_TRUE(now.empty());
    const auto fixed =
        std::find_if(described.begin(), described.end(), [](const auto& p) { return p.name == "center"; });
    ASSERT_NE(fixed, described.end());
    gpu::GpuContext::shared().runSync([] {});
    EXPECT_LT(QLineF(effect->instance(0)->property("center")->toPointF(), fixed->initial.toPointF()).length(), 1e-6);
}
