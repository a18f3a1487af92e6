#include "storage/tone_setting.h"

#include "storage/settings_store.h"

namespace velmora {

namespace {

constexpr char ToneGroup[] = "window";
constexpr char ToneName[] = "tones";
constexpr char Off[] = "off";
constexpr char On[] = "on";

} // namespace

bool tonesWanted() {
    if (settings::unusable()) {
        return true;
    }
    const auto held = settings::heldText(ToneGroup, ToneName);
    // Anything but "off" (a hand-edited file) leaves them on.
    return !held || !*held || **held != Off;
}

bool keepTonesWanted(bool wanted) {
    if (settings::unusable()) {
        return false;
    }
    return settings::keep(ToneGroup, ToneName, wanted ? On : Off).has_value();
}

} // namespace velmora
