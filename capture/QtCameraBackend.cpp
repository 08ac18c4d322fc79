/*
 * Implements the camera backend on Qt Multimedia. Devices are looked up by id string on each call.
 * Each opened camera becomes a QtCameraDevice whose Qt objects are created, started and torn down
 * on its worker thread. Frames from the video sink are cut to the preset and stamped with seconds
 * since the first frame. Photo requests are matched to their answers by capture id, and torch
 * calls each use a short-lived QCamera.
 */
#include "capture/QtCameraBackend.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>
#include <cmath>
#include <utility>

namespace gurnbox {
namespace {

CameraPosition positionOf(const QCameraDevice& device)
{
    switch (device.position()) {
    case QCameraDevice::FrontFace:
        return CameraPosition::Front;
    case QCameraDevice::BackFace:
        return CameraPosition::Back;
    default:
        // Devices that report no face are neither front nor back.
        return CameraPosition::Unspecified;
    }
}

// The device's format whose resolution comes closest to the preset's frames.
std::optional<QCameraFormat> formatFor(const QCameraDevice& device, SessionPreset preset)
{
    // Keeps the smallest gap between a format's longer side and the preset's longest side. On ties
    // the first listed format wins; with a longest side of 1920, 1920x1080 (gap 0) beats 1280x720
    // (gap 640). A device with no formats gives none.
    std::optional<QCameraFormat> best;
    int bestDistance = 0;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        const int distance = std::abs(std::max(size.width(), size.height()) - longestFrameSide(preset));
        if (!best || distance < bestDistance) {
            best = format;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QtCameraBackend::QtCameraBackend()
{
    // Runs before any lookup or camera below touches Qt Multimedia.
    chooseMediaBackend();
}

std::optional<QCameraDevice> QtCameraBackend::device(const QString& id) const
{
    // Qt ids are bytes; they are compared as UTF-8 text, the form CameraDescription keeps.
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (QString::fromUtf8(device.id()) == id)
            return device;
    return std::nullopt;
}

QList<CameraDescription> QtCameraBackend::cameras() const
{
    QList<CameraDescription> list;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        // What a device offers is known only from a camera object for it.
        QCamera probe(device);
        list.append({QString::fromUtf8(device.id()), device.description(), positionOf(device),
                     probe.isTorchModeSupported(QCamera::TorchOn), probe.isFlashModeSupported(QCamera::FlashOn)});
    }
    return list;
}

std::optional<CameraDescription> QtCameraBackend::defaultCamera() const
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    // A null device means there is no default input.
    if (device.isNull())
        return std::nullopt;
    return camera(QString::fromUtf8(device.id()));
}

Outcome<std::unique_ptr<CameraDevice>> QtCameraBackend::open(const CameraDescription& camera, SessionPreset preset)
{
    const auto found = device(camera.id);
    if (!found)
        return Failure(QStringLiteral("no such camera: ") + camera.id);
    // Opening only builds the device; its Qt objects are made later in startOnCameraThread.
    return std::make_unique<QtCameraDevice>(camera, preset, *found);
}

bool QtCameraBackend::torchOn(const QString& id) const
{
    const auto found = device(id);
    // Reads the mode from a fresh QCamera for the device, not from any camera already running.
    return found && QCamera(*found).torchMode() == QCamera::TorchOn;
}

Outcome<void> QtCameraBackend::setTorch(const QString& id, bool on)
{
    const auto found = device(id);
    // value_or builds the QCamera even for an unknown id, so the single check below covers both
    // failures.
    QCamera camera(found.value_or(QCameraDevice()));
    if (!found || !camera.isTorchModeSupported(QCamera::TorchOn))
        return Failure(QStringLiteral("this camera has no torch"));
    camera.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
    // Only an error reported right after setTorchMode is seen.
    if (camera.error() != QCamera::NoError)
        return Failure(camera.errorString());
    return {};
}

QtCameraDevice::QtCameraDevice(CameraDescription description, SessionPreset preset, QCameraDevice device)
    : CameraDevice(std::move(description), preset), device_(std::move(device))
{
}

QtCameraDevice::~QtCameraDevice()
{
    shutDown();
}

QString QtCameraDevice::startOnCameraThread()
{
    // Parenting every object to worker() puts it on the camera thread, so its signals are handled
    // there.
    camera_ = new QCamera(device_, worker());
    // Without any format the camera keeps its own default.
    if (const auto format = formatFor(device_, preset()))
        camera_->setCameraFormat(*format);
    session_ = new QMediaCaptureSession(worker());
    sink_ = new QVideoSink(worker());
    capture_ = new QImageCapture(worker());
    session_->setCamera(camera_);
    session_->setVideoSink(sink_);
    session_->setImageCapture(capture_);
    // DirectConnection runs the handler on the emitting thread, with no queueing.
    QObject::connect(
        sink_, &QVideoSink::videoFrameChanged, sink_,
        [this](const QVideoFrame& frame) {
            const QImage image = frameForPreset(frame.toImage(), preset());
            // startTime is in microseconds: frames at 5000000 and 5040000 give times 0 and 0.04 s.
            const double seconds = double(frame.startTime()) / 1e6;
            // startedAt_ is -1 until the first frame and is reset to -1 on stop, so each start
            // counts from zero.
            if (startedAt_ < 0)
                startedAt_ = seconds;
            // A frame that frameForPreset turns null still sets the start time but is not
            // delivered.
            if (!image.isNull())
                deliverFrame({image, seconds - startedAt_});
        },
        Qt::DirectConnection);
    camera_->start();
    // A start error tears everything down again and is returned as text; an empty string means
    // started.
    if (camera_->error() != QCamera::NoError) {
        const QString error = camera_->errorString();
        stopOnCameraThread();
        return error;
    }
    return {};
}

void QtCameraDevice::stopOnCameraThread()
{
    if (camera_)
        camera_->stop();
    // disconnect stops the frame handler at once, while deleteLater waits for the event loop.
    for (QObject* part : std::initializer_list<QObject*>{capture_, sink_, session_, camera_})
        if (part) {
            part->disconnect();
            part->deleteLater();
        }
    camera_ = nullptr;
    session_ = nullptr;
    sink_ = nullptr;
    capture_ = nullptr;
    startedAt_ = -1;
}

void QtCameraDevice::captureOnCameraThread(bool flash, PhotoHandler done)
{
    // A stopped device, or one not ready for another capture, answers at once with no photo and no
    // flash.
    if (!capture_ || !capture_->isReadyForCapture()) {
        done(std::nullopt, false);
        return;
    }
    // Flash is used only where supported; the flag passed to `done` tells whether it was.
    const bool useFlash = flash && camera_->isFlashModeSupported(QCamera::FlashOn);
    camera_->setFlashMode(useFlash ? QCamera::FlashOn : QCamera::FlashOff);
    const int id = capture_->capture();
    // A negative id means the request was refused.
    if (id < 0) {
        done(std::nullopt, false);
        return;
    }
    // The answer comes later on this thread. One receiver per request, gone
    // with its answer, so answers of earlier requests do not pile up.
    auto* request = new QObject(worker());
    auto answered = std::make_shared<bool>(false);
    auto finish = [request, answered, done, useFlash](std::optional<EffectImage> photo) {
        // The shared flag makes finish act once, even if both signals, or one signal twice, arrive
        // for the id.
        if (std::exchange(*answered, true))
            return;
        request->deleteLater();
        done(std::move(photo), useFlash);
    };
    // Each receiver sees every answer of capture_; the id filter keeps only its own.
    QObject::connect(capture_, &QImageCapture::imageCaptured, request, [id, finish](int answered, const QImage& image) {
        if (answered == id)
            finish(image.isNull() ? std::nullopt : std::optional<EffectImage>(EffectImage(image)));
    });
    QObject::connect(capture_, &QImageCapture::errorOccurred, request,
                     [id, finish](int answered, QImageCapture::Error, const QString&) {
                         if (answered == id)
                             finish(std::nullopt);
                     });
}

} // namespace gurnbox
