/*
 * Reads and stores the window's zoom as decimal text in the settings. The free functions return
 * either a percentage or a complete complaint and print nothing. ZoomSetting calls them, prints
 * the complaint and, at the start, falls back to actual size.
 */
#include "storage/zoom_setting.h"

#include "presentation/zoom.h"
#include "storage/settings_store.h"
#include "system/error_lines.h"
#include "system/program_identity.h"
#include "text/visible_text.h"

#include <string>

namespace velmora {

namespace {

constexpr char ZoomGroup[] = "window";
constexpr char ZoomName[] = "zoom";

// A complaint about the settings for standard error, after the program's name: pattern with %1
// what is wrong, %2 where, and what comes of it.
Failure complaint(std::string_view pattern, Phrase what) {
    return Failure{
        Phrase{"",
               "%1: %2",
               {std::string(program::Name),
                settings::settingsPhrase(
                    pattern, {std::move(what), visibleText(settings::place().toStdString())})}}};
}

Failure ignored(Phrase why) {
    return complaint(translatable("Settings", "%1 in %2; the window opens at 100 %"),
                     std::move(why));
}

// The text as a whole number, or nothing when it is not one (Qt's reading: optional sign and
// digits only).
std::optional<int> wholeNumber(const std::string& text) {
    // toInt() clears the flag for text that is no number and for one too large for int: "150"
    // gives 150, while "150%" and "99999999999" give nothing.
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
        return ignored(held.failure());
    }
    // The read succeeded but no zoom is held, as on a first start, so this is no failure and
    // brings no complaint.
    if (!*held) {
        return zoom::ActualSize;
    }
    const std::optional<int> percent = wholeNumber(**held);
    // A number out of range is refused, not clamped: "500" opens the window at 100, not 300.
    if (!percent || !zoom::isValid(*percent)) {
        return ignored(settings::settingsPhrase(
            translatable("Settings", "the saved zoom '%1' is not a percentage from %2 to %3"),
            {visibleText(**held), std::to_string(zoom::Smallest), std::to_string(zoom::Largest)}));
    }
    return *percent;
}

// The range is not checked here but in savedZoom(), when the value is read back.
Expected<int> saveZoom(int percent) {
    if (const auto why = settings::unusable()) {
        return complaint(
            translatable("Settings", "%1 in %2, so the zoom is not kept for the next start"), *why);
    }
    const Expected<std::string> kept = settings::keep(ZoomGroup, ZoomName, std::to_string(percent));
    if (!kept) {
        return complaint(
            translatable("Settings", "the zoom cannot be kept in %2 for the next start: %1"),
            kept.failure());
    }
    return percent;
}

int ZoomSetting::startZoom(std::optional<int> commandLineZoom) const {
    // Returns before the settings are read, so a damaged file brings no complaint when the zoom
    // was given.
    if (commandLineZoom) {
        return *commandLineZoom;
    }
    const Expected<int> saved = savedZoom();
    if (!saved) {
        printErrorLine(say_(saved.failure()));
        return zoom::ActualSize;
    }
    return *saved;
}

void ZoomSetting::save(int percent) {
    const Expected<int> saved = saveZoom(percent);
    // The flag silences only the message: a later call still tries to keep its zoom and can
    // succeed.
    if (!saved && !toldSaveFailure_) {
        printErrorLine(say_(saved.failure()));
        toldSaveFailure_ = true;
    }
}

} // namespace velmora
