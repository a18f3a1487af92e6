#include "storage/zoom_setting.h"

#include "presentation/zoom.h"
#include "storage/settings_store.h"
#include "system/error_lines.h"

#include <string>

namespace velmora {

namespace {

constexpr char ZoomGroup[] = "window";
constexpr char ZoomName[] = "zoom";

// A complaint about the settings: what is wrong, where, and what comes of it.
Failure complaint(const std::string& what, const std::string& outcome) {
    return {programMessage(what + " in " + settings::place().toStdString() + outcome)};
}

Failure ignored(const std::string& why) {
    return complaint(why, "; the window opens at 100 %");
}

// The text as a whole number, or nothing when it is not one (Qt's reading: optional sign and
// digits only).
std::optional<int> wholeNumber(const std::string& text) {
    bool isNumber = false;
    const int number = QByteArray::fromStdString(text).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

Expected<int> savedZoom() {
    if (const auto why = settings::unusable()) {
        return ignored(*why);
    }
    const Expected<std::optional<std::string>> held = settings::heldText(ZoomGroup, ZoomName);
    if (!held) {
        return ignored(held.error());
    }
    if (!*held) {
        return zoom::ActualSize;
    }
    const std::optional<int> percent = wholeNumber(**held);
    if (!percent || !zoom::isValid(*percent)) {
        return ignored("the saved zoom '" + **held + "' is not a percentage from " +
                       std::to_string(zoom::Smallest) + " to " + std::to_string(zoom::Largest));
    }
    return *percent;
}

Expected<int> saveZoom(int percent) {
    if (const auto why = settings::unusable()) {
        return complaint(*why, ", so the zoom is not kept for the next start");
    }
    const Expected<std::string> kept = settings::keep(ZoomGroup, ZoomName, std::to_string(percent));
    if (!kept) {
        return complaint("the zoom cannot be kept", " for the next start: " + kept.error());
    }
    return percent;
}

int ZoomSetting::startZoom(std::optional<int> commandLineZoom) const {
    if (commandLineZoom) {
        return *commandLineZoom;
    }
    const Expected<int> saved = savedZoom();
    if (!saved) {
        printErrorLine(saved.error());
        return zoom::ActualSize;
    }
    return *saved;
}

void ZoomSetting::save(int percent) {
    const Expected<int> saved = saveZoom(percent);
    if (!saved && !toldSaveFailure_) {
        printErrorLine(saved.error());
        toldSaveFailure_ = true;
    }
}

} // namespace velmora
