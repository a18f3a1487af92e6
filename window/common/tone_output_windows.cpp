// The tones through the Windows sound API, which plays a WAV file from memory by itself.

#include "window/common/tone_player.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

namespace velmora {

struct ToneOutput::Device {
    // Held while it plays: the sound reads it as it goes.
    std::vector<std::uint8_t> wave;
};

ToneOutput::ToneOutput() : device_(std::make_unique<Device>()) {
}

ToneOutput::~ToneOutput() {
    PlaySoundW(nullptr, nullptr, 0);
}

void ToneOutput::play(const tones::Samples& samples) {
    // The tone before is stopped before its bytes go.
    PlaySoundW(nullptr, nullptr, 0);
    device_->wave = tones::waveFile(samples);
    PlaySoundW(reinterpret_cast<LPCWSTR>(device_->wave.data()), nullptr,
               SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

} // namespace velmora
