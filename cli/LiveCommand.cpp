// gurnbox live [--camera ID] [--effect NAME] [--grid] [--faces] [--size WxH] [--seconds S] [--json]:
// the booth's live chain for a while, and how fast it went.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

#include "capture/BoothGridLayout.h"
#include "capture/CameraBackend.h"
#include "capture/EffectPerFace.h"
#include "capture/LiveChain.h"
#include "capture/VideoCamera.h"
#include "cli/Arguments.h"
#include "cli/BoothCamera.h"
#include "cli/CommandRegistry.h"
#include "cli/DistortionNames.h"
#include "cli/LiveFaces.h"
#include "cli/Output.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"

namespace gurnbox::cli {
namespace {

// Accepts one to five digits on each side of an "x", "X" or "×" separator: "390x844" gives
// 390×844. "123456x1" fails the pattern, and "0x844" is rejected as an empty size.
std::optional<QSize> parseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX×](\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.isEmpty())
        return std::nullopt;
    return size;
}

// The grid's first page: the user's first four distortions, as the booth
// lists them (the zoomed groups left out), each with a live instance.
std::vector<std::pair<QString, gpu::GpuFilterPtr>> gridPageZero()
{
    std::vector<std::pair<QString, gpu::GpuFilterPtr>> effects;
    for (const auto& d : FilterEngine::instance().distortions()) {
        // Zoomed groups are skipped before the slot count is checked, so they never take one of
        // the page's slots.
        if (EffectDisplayLists::zoomedGroupClasses().contains(d.className))
            continue;
        // Checked before each add, so the page holds at most slotsPerPage effects. Some may have a
        // null live instance, and runLive skips those.
        if (int(effects.size()) == BoothGridLayout::slotsPerPage)
            break;
        effects.emplace_back(d.className, EffectPerFace::make(d.className));
    }
    return effects;
}

// Validates the options and picks a camera position and the effects. It wires one preview per live
// effect, waits for the first frame, then counts frames over the timed run and reports the slowest
// preview.
int runLive(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs a camera through the booth's live chain into an offscreen preview and reports\n"
        "how many frames reached it: can this machine run the booth live? --grid runs the\n"
        "grid's four live previews of its first page from one camera instead. --faces fits\n"
        "the distortions to each face in front of the camera as the booth's \"Follow faces\"\n"
        "does (faces found a few times a second, followed every frame).");
    const QCommandLineOption cameraOption = boothCameraOption();
    const QCommandLineOption effectOption = boothEffectOption();
    const QCommandLineOption gridOption("grid", "The grid's four previews of page 0.");
    const QCommandLineOption facesOption = liveFacesOption();
    const QCommandLineOption sizeOption("size", "The preview's size in pixels.", "WxH", "390x844");
    const QCommandLineOption secondsOption("seconds", "How long to run.", "S", "5");
    const QCommandLineOption jsonOption("json", "Print JSON instead of text.");
    parser.addOptions({cameraOption, effectOption, gridOption, facesOption, sizeOption, secondsOption, jsonOption});
    if (auto exit = parseArguments(parser, "live", args))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return fail(ExitUsage, "live: unexpected argument " + parser.positionalArguments().first());
    const auto size = parseSize(parser.value(sizeOption));
    if (!size)
        return fail(ExitUsage, "live: --size wants WIDTHxHEIGHT, e.g. 390x844");
    bool secondsOk = false;
    const double seconds = parser.value(secondsOption).toDouble(&secondsOk);
    // Rejects text that is not a number, infinities and NaN, zero or less, and anything over an
    // hour. Fractions such as "2.5" pass.
    if (!secondsOk || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600)
        return fail(ExitUsage, "live: --seconds wants a number of seconds above 0 (at most 3600)");
    if (parser.isSet(gridOption) && parser.isSet(effectOption))
        return fail(ExitUsage, "live: --grid runs the grid's own effects; leave out --effect");

    CameraBackend& backend = CameraBackend::shared();
    const QString wanted = parser.value(cameraOption);
    // The option may name a position or a camera id. A name that is not a position, or is the
    // unspecified one, is looked up as an id, and that camera's position is mapped to Back or else
    // Front.
    std::optional<CameraPosition> position = positionFromName(wanted);
    if (!position || *position == CameraPosition::Unspecified) {
        const auto camera = backend.camera(wanted);
        if (!camera)
            return fail(ExitUsage, QStringLiteral("live: unknown camera \"%1\"").arg(wanted));
        position = camera->position == CameraPosition::Back ? CameraPosition::Back : CameraPosition::Front;
    }
    // A position named directly is checked here, because no camera was looked up for it above.
    if (!backend.cameraAt(*position))
        return fail(ExitFailure, QStringLiteral("live: no %1 camera").arg(positionName(*position)));

    // The chain: one camera, one effect (or the grid's four), one preview each.
    std::vector<std::pair<QString, gpu::GpuFilterPtr>> effects;
    if (parser.isSet(gridOption)) {
        effects = gridPageZero();
    } else {
        // An effect name the distortion list cannot resolve counts as a usage error, not a run
        // failure.
        const Outcome<QString> className = distortionClassNamed(parser.value(effectOption));
        if (!className)
            return fail(ExitUsage, "live: " + className.error());
        effects.emplace_back(*className, EffectPerFace::make(*className));
    }
    // In grid mode --size is the whole screen, and each preview gets the preview frame of one
    // cell. Otherwise the single preview is exactly --size.
    const QSize previewSize = parser.isSet(gridOption)
                                  ? BoothGridLayout::previewFrame(BoothGridLayout::cellSize(*size)).size().toSize()
                                  : *size;

    CameraSourceOptions options;
    options.position = *position;
    auto camera = VideoCamera::make(backend, options);
    const bool followFaces = parser.isSet(facesOption);
    // Created before the chain is wired and the camera starts, so the model is loaded before the
    // first frame and each effect is registered for following as it is added.
    LiveFaces faces(camera, followFaces);
    std::vector<std::unique_ptr<LivePreview>> previews;
    QJsonArray names;
    for (const auto& [name, effect] : effects) {
        names << name;
        if (!effect)
            continue; // a group has no live instance, as in the grid
        faces.follow(effect, name);
        auto preview = std::make_unique<LivePreview>();
        preview->setViewPixelSize(previewSize);
        connectLiveChain(camera, effect, *preview);
        previews.push_back(std::move(preview));
    }
    // Reached when every effect had a null live instance.
    if (previews.empty())
        return fail(ExitFailure, "live: no effect runs live here");

    camera->startCameraCapture();
    // Counting starts with the first frame shown, so the camera's start-up
    // is not counted as slowness.
    QEventLoop loop;
    // Waits at most 15 seconds for the first preview's first frame. The loop quits on whichever
    // comes first.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    QObject::connect(previews.front().get(), &LivePreview::frameChanged, &loop, &QEventLoop::quit);
    loop.exec();
    // A count of zero here means the 15 seconds ran out without a picture.
    if (previews.front()->framesShown() == 0)
        return fail(ExitFailure, "live: the camera gave no picture");

    // Takes a baseline for each preview, so frames shown during start-up are left out of the timed
    // counts.
    std::vector<quint64> shownBefore, droppedBefore;
    for (const auto& p : previews) {
        shownBefore.push_back(p->framesShown());
        droppedBefore.push_back(p->framesDropped());
    }
    const quint64 cameraDroppedBefore = camera->framesDropped();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    // Detaches the frame signal so that later frames no longer end the timed loop early.
    QObject::disconnect(previews.front().get(), nullptr, &loop, nullptr);
    loop.exec();
    // Uses the measured time rather than the requested seconds, so the rate reflects how long the
    // loop actually ran.
    const double elapsed = clock.elapsed() / 1000.0;
    // The camera stops before face following does, as LiveFaces::stop expects.
    camera->stopCameraCapture();
    faces.stop();

    // The slowest preview speaks for the grid.
    quint64 frames = std::numeric_limits<quint64>::max(), dropped = camera->framesDropped() - cameraDroppedBefore;
    for (size_t i = 0; i < previews.size(); ++i) {
        frames = std::min(frames, previews[i]->framesShown() - shownBefore[i]);
        dropped += previews[i]->framesDropped() - droppedBefore[i];
    }
    // Guards against dividing by zero when no time was measured.
    const double fps = elapsed > 0 ? frames / elapsed : 0;
    if (parser.isSet(jsonOption)) {
        // Seconds are rounded to milliseconds and fps to one decimal. For example, 110 frames in
        // 5.0034 s gives 21.985, which prints as 22.0.
        printJson(QJsonDocument(QJsonObject{{"frames", qint64(frames)},
                                            {"seconds", std::round(elapsed * 1000) / 1000},
                                            {"fps", std::round(fps * 10) / 10},
                                            {"dropped", qint64(dropped)},
                                            {"effects", names},
                                            {"faces", followFaces}}));
    } else {
        QStringList effectNames;
        for (const auto& n : names)
            effectNames << n.toString();
        printLine(QStringLiteral("%1 frames in %2 s: %3 frames per second%4, %5 dropped (%6 at %7×%8%9)")
                      .arg(frames)
                      .arg(elapsed, 0, 'f', 2)
                      .arg(fps, 0, 'f', 1)
                      .arg(previews.size() > 1 ? QStringLiteral(" each") : QString())
                      .arg(dropped)
                      .arg(effectNames.join(", "))
                      .arg(previewSize.width())
                      .arg(previewSize.height())
                      .arg(followFaces ? QStringLiteral(", following faces") : QString()));
    }
    return ExitOk;
}

const CommandRegistration registration({"live", "run a camera through the booth's live chain and report the speed",
                                        runLive});

} // namespace
} // namespace gurnbox::cli
