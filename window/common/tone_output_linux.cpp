// The tones on Linux: the sound module (sound_module.cpp, Qt Multimedia) loaded with the first
// tone, from beside the program in its build or from the program's own folder of libraries once
// installed. Without it, or without a sound card, the tones stay silent.

#include "system/program_modules.h"
#include "window/common/tone_player.h"

#include <QLibrary>
#include <optional>
#include <string>

namespace velmora {

namespace {

using OpenSound = void* (*)(int);
using PlaySound = void (*)(void*, const std::int16_t*, std::size_t);
using CloseSound = void (*)(void*);

} // namespace

struct ToneOutput::Device {
    QLibrary module;
    void* sound = nullptr;
    PlaySound play = nullptr;
    CloseSound close = nullptr;
};

ToneOutput::ToneOutput() : device_(std::make_unique<Device>()) {
    const std::optional<std::string> path =
        programModule(VELMORA_SOUND_MODULE, VELMORA_INSTALLED_MODULE_FOLDER);
    if (!path) {
        return;
    }
    device_->module.setFileName(QString::fromStdString(*path));
    const auto open = reinterpret_cast<OpenSound>(device_->module.resolve("velmoraOpenSound"));
    device_->play = reinterpret_cast<PlaySound>(device_->module.resolve("velmoraPlaySound"));
    device_->close = reinterpret_cast<CloseSound>(device_->module.resolve("velmoraCloseSound"));
    if (open != nullptr && device_->play != nullptr && device_->close != nullptr) {
        device_->sound = open(tones::SampleRate);
    }
}

ToneOutput::~ToneOutput() {
    // The module stays loaded, as Qt Multimedia's threads may outlive the sink.
    if (device_->sound != nullptr) {
        device_->close(device_->sound);
    }
}

void ToneOutput::play(const tones::Samples& samples) {
    if (device_->sound != nullptr) {
        device_->play(device_->sound, samples.data(), samples.size());
    }
}

} // namespace velmora
