// The real binaries, timed from process start: the app's launch (to its
// first frame and to its last launch preview), the command line on a
// 3000×4000 JPEG against libvips' plain `vips copy` of the same file (and
// ImageMagick's swirl) in the same run, with peak memory, and `apply` with
// and without fitting the effect to the faces.
//
// The binaries are looked for beside the benchmark program (build*/bin/).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchImages.h"
#include "platform/Resources.h"

namespace gurnbox::bench {
namespace {

QString besideBench(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Runs a program to its end, its output discarded; wall time and its peak
// resident memory. A child's peak as wait4 reports it starts from the peak
// of the process it was forked from, even across exec, so once this
// benchmark holds a few 12 MP pictures every child would read as large as
// it. The program therefore runs under /usr/bin/time, a small process of
// its own that forks it and writes down the child's own peak.
ProcessRun runProgram(const QString& program, const QStringList& arguments)
{
    static const QString timer = QStringLiteral("/usr/bin/time");
    const bool timed = QFileInfo(timer).isExecutable();
    QTemporaryDir scratch;
    const QString peakFile = scratch.filePath("peak");
    QStringList command{program};
    command << arguments;
    if (timed)
        command = QStringList{timer, "-f", "%M", "-o", peakFile} + command;
    std::vector<QByteArray> owned;
    for (const auto& a : command)
        owned.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ProcessRun run;
    if (child < 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    if (QFile peak(peakFile); timed && peak.open(QIODevice::ReadOnly))
        run.peakMegabytes = peak.readAll().trimmed().toDouble() / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// A 3000×4000 JPEG (a portrait phone photo) and an 8×6 one, written once.
struct JpegInputs {
    QTemporaryDir folder;
    QString large, tiny;
    JpegInputs()
    {
        large = folder.filePath("portrait-12mp.jpg");
        tiny = folder.filePath("tiny.jpg");
        still12MP().transformed(QTransform().rotate(90)).save(large, "JPEG", 90);
        still12MP().scaled(8, 6).save(tiny, "JPEG", 90);
    }
};

const JpegInputs& jpegInputs()
{
    static const JpegInputs inputs;
    return inputs;
}

// `gurnbox apply --effect NAME` JPEG to JPEG against `vips copy`, one after
// the other in every iteration. Counters: the time over vips copy's, and
// peak memory above the 8×6 start-up figure in multiples of the picture's
// RGBA bytes.
void commandLineAgainstVips(benchmark::State& state, const QString& effect)
{
    const QString gurnbox = besideBench("gurnbox");
    const QString vips = QStandardPaths::findExecutable("vips");
    if (!QFileInfo::exists(gurnbox) || vips.isEmpty()) {
        state.SkipWithError("gurnbox or vips (libvips-tools) missing");
        return;
    }
    const auto& inputs = jpegInputs();
    const QString out = inputs.folder.filePath("out.jpg");
    const QStringList apply{"apply", "--effect", effect};
    const ProcessRun startUp = runProgram(gurnbox, apply + QStringList{inputs.tiny, "-o", out});
    if (!startUp.ok) {
        state.SkipWithError("gurnbox apply failed on the 8x6 picture");
        return;
    }
    // Start-up: the median of five runs on the 8×6 picture, ours and vips'.
    auto medianOfFive = [&](const QString& program, const QStringList& arguments) {
        std::vector<double> seconds;
        for (int i = 0; i < 5; ++i)
            seconds.push_back(runProgram(program, arguments).seconds);
        std::nth_element(seconds.begin(), seconds.begin() + 2, seconds.end());
        return seconds[2];
    };
    state.counters["startup_ms"] = 1000 * medianOfFive(gurnbox, apply + QStringList{inputs.tiny, "-o", out});
    state.counters["vips_startup_ms"] = 1000 * medianOfFive(vips, {"copy", inputs.tiny, out});
    double ours = 0, peers = 0, peak = 0, peerPeak = 0;
    for (auto _ : state) {
        const ProcessRun peer = runProgram(vips, {"copy", inputs.large, out});
        const ProcessRun run = runProgram(gurnbox, apply + QStringList{inputs.large, "-o", out});
        if (!run.ok || !peer.ok) {
            state.SkipWithError("a run failed");
            return;
        }
        ours += run.seconds;
        peers += peer.seconds;
        peak = std::max(peak, run.peakMegabytes);
        peerPeak = std::max(peerPeak, peer.peakMegabytes);
        state.SetIterationTime(run.seconds);
    }
    const double pictureMegabytes = 3000.0 * 4000.0 * 4 / (1024.0 * 1024.0);
    state.counters["vips_copy_ms"] = 1000 * peers / double(state.iterations());
    state.counters["ratio_to_vips_copy"] = ours / peers;
    state.counters["peak_mb"] = peak;
    state.counters["vips_peak_mb"] = peerPeak;
    state.counters["startup_peak_mb"] = startUp.peakMegabytes;
    state.counters["above_startup_in_pictures"] = (peak - startUp.peakMegabytes) / pictureMegabytes;
}

// A 12 MP photo of two people (sample faces pasted large), written once.
struct FacesInput {
    QTemporaryDir folder;
    QString photo;
    FacesInput()
    {
        photo = folder.filePath("two-people-12mp.jpg");
        QImage canvas(3000, 4000, QImage::Format_RGB32);
        canvas.fill(QColor(110, 130, 150));
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const auto first = Resources::image("Face1");
        const auto second = Resources::image("Face3");
        if (first && second) {
            painter.drawImage(QRect(100, 300, 1500, 2000), first->bitmap());
            painter.drawImage(QRect(1700, 1800, 1200, 1600), second->bitmap());
        }
        painter.end();
        canvas.save(photo, "JPEG", 90);
    }
};

// `gurnbox apply --effect NAME` with and without --faces on that photo, the
// face model's flat copy made beforehand (as after the first use).
void commandLineFaces(benchmark::State& state, bool faces)
{
    const QString gurnbox = besideBench("gurnbox");
    if (!QFileInfo::exists(gurnbox)) {
        state.SkipWithError("gurnbox missing");
        return;
    }
    static const FacesInput input;
    const QString data = input.folder.filePath("data");
    const QString out = input.folder.filePath("out.jpg");
    QStringList apply{"--data", data, "apply", "--effect", "Bug Eyes"};
    if (faces)
        apply << "--faces";
    apply << input.photo << "-o" << out;
    if (!runProgram(gurnbox, apply).ok) {
        state.SkipWithError("gurnbox apply failed");
        return;
    }
    for (auto _ : state) {
        const ProcessRun run = runProgram(gurnbox, apply);
        if (!run.ok) {
            state.SkipWithError("a run failed");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}

// ImageMagick's swirl of the same file, for the record.
void imageMagickSwirl(benchmark::State& state)
{
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) {
        state.SkipWithError("ImageMagick's convert missing");
        return;
    }
    const auto& inputs = jpegInputs();
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runProgram(convert, {inputs.large, "-swirl", "90", inputs.folder.filePath("im.jpg")});
        peak = std::max(peak, run.peakMegabytes);
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_mb"] = peak;
}

// The app from process start until its first frame and until its last
// launch preview, with a fresh data folder (and, cold, a fresh Mesa shader
// cache) or with the folder of the run before (warm).
struct LaunchTimes {
    double firstFrame = -1, previewsReady = -1;
};

LaunchTimes launchOnce(const QString& app, const QString& data, const QString& shaderCache)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("MESA_SHADER_CACHE_DIR", shaderCache);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    LaunchTimes times;
    QElapsedTimer clock;
    clock.start();
    process.start(app, {"--data", data});
    QByteArray said;
    while (clock.elapsed() < 120000 && times.previewsReady < 0) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            break;
        said += process.readAllStandardError();
        const double now = double(clock.nsecsElapsed()) / 1e9;
        if (times.firstFrame < 0 && said.contains("Launch first frame"))
            times.firstFrame = now;
        if (said.contains("Launch previews ready"))
            times.previewsReady = now;
    }
    process.kill();
    process.waitForFinished(5000);
    return times;
}

void launch(benchmark::State& state, bool warm)
{
    const QString app = besideBench("gurnbox-app");
    if (!QFileInfo::exists(app)) {
        state.SkipWithError("gurnbox-app missing");
        return;
    }
    QTemporaryDir keptData, keptShaders;
    if (warm)
        launchOnce(app, keptData.path(), keptShaders.path());
    double firstFrame = 0, previews = 0;
    for (auto _ : state) {
        QTemporaryDir freshData, freshShaders;
        const LaunchTimes t = warm ? launchOnce(app, keptData.path(), keptShaders.path())
                                   : launchOnce(app, freshData.path(), freshShaders.path());
        if (t.firstFrame < 0 || t.previewsReady < 0) {
            state.SkipWithError("the app showed no first frame or no finished previews");
            return;
        }
        firstFrame += t.firstFrame;
        previews += t.previewsReady;
        state.SetIterationTime(t.previewsReady);
    }
    const double n = double(state.iterations());
    state.counters["first_frame_s"] = firstFrame / n;
    state.counters["previews_ready_s"] = previews / n;
}

const bool registered = [] {
    for (const char* effect : {"Swirl", "LFFChipmunk", "Puppy"})
        benchmark::RegisterBenchmark((QString("CommandLineJpeg12MP/") + effect).toStdString().c_str(),
                                     [effect](benchmark::State& state) { commandLineAgainstVips(state, effect); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::RegisterBenchmark("CommandLineJpeg12MP/ImageMagickSwirl", imageMagickSwirl)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    for (const bool faces : {false, true})
        benchmark::RegisterBenchmark(faces ? "ApplyFaces12MP:faces" : "ApplyFaces12MP:baseline",
                                     [faces](benchmark::State& state) { commandLineFaces(state, faces); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::RegisterBenchmark("Launch/warm", [](benchmark::State& state) { launch(state, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Launch/cold", [](benchmark::State& state) { launch(state, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    return true;
}();

} // namespace
} // namespace gurnbox::bench
