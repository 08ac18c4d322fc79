/*
 * Opens the default audio input for recording, asking for 48 kHz mono 16-bit and otherwise taking
 * the device's preferred format when that is 16-bit with at most two channels. Microphone starts a
 * QAudioSource, reads everything available on each readyRead and hands every non-empty block to
 * the Deliver callback. stop() disconnects that handler before stopping the source, and the
 * destructor calls stop().
 */
#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

#include "capture/CameraBackend.h"
#include "capture/recording/SoundSource.h"
#include "platform/Log.h"

namespace gurnbox {
namespace {

// Reads the microphone as it fills, on the main thread, and hands each
// block on at once (the encoder's queue never waits).
class Microphone : public SoundSource {
public:
    Microphone(const QAudioDevice& device, const QAudioFormat& format) : source_(device, format), format_(format) {}
    ~Microphone() override { stop(); }

    ClipSound format() const override { return {format_.sampleRate(), format_.channelCount()}; }

    bool start(Deliver deliver) override
    {
        QIODevice* input = source_.start();
        // A null device or an error right after starting counts as failure, and nothing is
        // connected.
        if (!input || source_.error() != QAudio::NoError) {
            logProblem(lcCapture, QStringLiteral("Recording: the microphone could not be opened"));
            return false;
        }
        input_ = input;
        // The handler's context is input itself, so the connection ends with the device; input_ is
        // a QPointer and becomes null if the device is destroyed.
        QObject::connect(input, &QIODevice::readyRead, input, [input, deliver = std::move(deliver)] {
            const QByteArray samples = input->readAll();
            if (!samples.isEmpty())
                deliver(samples);
        });
        return true;
    }

    void stop() override
    {
        // Disconnecting first means no block is delivered while or after the source stops.
        if (input_)
            QObject::disconnect(input_, nullptr, nullptr, nullptr);
        source_.stop();
        input_ = nullptr;
    }

private:
    QAudioSource source_;
    QAudioFormat format_;
    QPointer<QIODevice> input_;
};

} // namespace

std::unique_ptr<SoundSource> openDefaultMicrophone()
{
    chooseMediaBackend();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(48000);
    format.setChannelCount(1);
    // The preferred format is checked for 16-bit samples and at most two channels, since the
    // encoder reads only that.
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Int16 || format.channelCount() > 2)
            return nullptr;
        format.setChannelCount(std::min(format.channelCount(), 2));
    }
    return std::make_unique<Microphone>(device, format);
}

} // namespace gurnbox
