// The tones through the browser's Web Audio: Qt 6.4's multimedia has no sound for a page.

#include "window/common/tone_player.h"

#include <emscripten/val.h>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Whether a value is there: an object or a function is no boolean to embind.
bool present(const emscripten::val& value) {
    return !value.isUndefined() && !value.isNull();
}

} // namespace

struct ToneOutput::Device {
    emscripten::val context = emscripten::val::undefined();
    emscripten::val playing = emscripten::val::undefined();
};

ToneOutput::ToneOutput() : device_(std::make_unique<Device>()) {
    const emscripten::val window = emscripten::val::global("window");
    const emscripten::val audioContext = window["AudioContext"];
    // A browser without Web Audio stays silent.
    if (present(audioContext)) {
        device_->context = audioContext.new_();
    }
}

ToneOutput::~ToneOutput() {
    if (present(device_->context)) {
        device_->context.call<emscripten::val>("close");
    }
}

void ToneOutput::play(const tones::Samples& samples) {
    emscripten::val& context = device_->context;
    if (!present(context)) {
        return;
    }
    // A page's sound waits for a key or a tap: this is called from one.
    if (context["state"].as<std::string>() == "suspended") {
        context.call<emscripten::val>("resume");
    }
    if (present(device_->playing)) {
        device_->playing.call<void>("stop");
    }
    emscripten::val buffer = context.call<emscripten::val>(
        "createBuffer", 1, static_cast<unsigned>(samples.size()), tones::SampleRate);
    std::vector<float> wave(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        wave[index] = static_cast<float>(samples[index]) / 32'768.0F;
    }
    buffer.call<void>("copyToChannel",
                      emscripten::val(emscripten::typed_memory_view(wave.size(), wave.data())), 0);
    emscripten::val source = context.call<emscripten::val>("createBufferSource");
    source.set("buffer", buffer);
    source.call<void>("connect", context["destination"]);
    source.call<void>("start");
    device_->playing = source;
}

} // namespace velmora
