// The tones through Qt Multimedia (on Linux, PulseAudio or PipeWire's stand-in for it).

#include "window/common/tone_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace velmora {

namespace {

// Where no sound server runs (a school's thin client, a test), Qt's sound says so on standard
// error as it looks for one; the tones then stay silent, which is all a pupil needs to know.
QtMessageHandler quietHandlerBefore = nullptr;

void dropNoSoundServer(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("PulseAudioService:"))) {
        quietHandlerBefore(type, context, message);
    }
}

} // namespace

struct ToneOutput::Device {
    Device(const QAudioDevice& device, const QAudioFormat& format) : sink(device, format) {}
    QAudioSink sink;
    QBuffer buffer;
};

ToneOutput::ToneOutput() {
    quietHandlerBefore = qInstallMessageHandler(dropNoSoundServer);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(quietHandlerBefore);
    QAudioFormat format;
    format.setSampleRate(tones::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // No sound card, or none that plays this: the tones stay silent and the walk goes on.
    if (!device.isNull() && device.isFormatSupported(format)) {
        device_ = std::make_unique<Device>(device, format);
    }
}

ToneOutput::~ToneOutput() = default;

void ToneOutput::play(const tones::Samples& samples) {
    if (!device_) {
        return;
    }
    device_->sink.stop();
    device_->buffer.close();
    device_->buffer.setData(
        QByteArray(reinterpret_cast<const char*>(samples.data()),
                   static_cast<qsizetype>(samples.size() * sizeof(samples[0]))));
    device_->buffer.open(QIODevice::ReadOnly);
    device_->sink.start(&device_->buffer);
}

} // namespace velmora
