// The tones' sound on Linux, through Qt Multimedia, as a module of its own that the program
// loads with the first tone: Qt Multimedia brings some thirty libraries (PulseAudio, codecs,
// Qt Network), whose loading would otherwise add a third to every start.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Where no sound server runs (a school's thin client, a test), Qt's sound says so on standard
// error as it looks for one; the tones then stay silent, which is all a pupil needs to know.
QtMessageHandler quietHandlerBefore = nullptr;

void dropNoSoundServer(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("PulseAudioService:"))) {
        quietHandlerBefore(type, context, message);
    }
}

struct Sound {
    Sound(const QAudioDevice& device, const QAudioFormat& format) : sink(device, format) {}
    QAudioSink sink;
    QBuffer buffer;
};

} // namespace

extern "C" {

// The sound card's output for mono 16-bit samples at sampleRate, or null where there is none.
__attribute__((visibility("default"))) void* velmoraOpenSound(int sampleRate) {
    quietHandlerBefore = qInstallMessageHandler(dropNoSoundServer);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(quietHandlerBefore);
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        return nullptr;
    }
    return new Sound(device, format); // the program's ToneOutput owns it, closes it
}

// Plays the samples at once, cutting short what still played.
__attribute__((visibility("default"))) void
velmoraPlaySound(void* opened, const std::int16_t* samples, std::size_t count) {
    auto* sound = static_cast<Sound*>(opened);
    sound->sink.stop();
    sound->buffer.close();
    sound->buffer.setData(QByteArray(reinterpret_cast<const char*>(samples),
                                     static_cast<qsizetype>(count * sizeof(samples[0]))));
    sound->buffer.open(QIODevice::ReadOnly);
    sound->sink.start(&sound->buffer);
}

__attribute__((visibility("default"))) void velmoraCloseSound(void* opened) {
    delete static_cast<Sound*>(opened);
}

} // extern "C"
