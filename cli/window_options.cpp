/*
 * Turns the --zoom text into a percentage that zoom::isValid accepts, or into an error line.
 */
#include "cli/window_options.h"

#include "window/zoom.h"

namespace velmora {

ReadValue<int> readZoomPercent(std::string_view value) {
    // Drops one sign: 150% becomes 150, while 150%% keeps one and fails digitsValue.
    if (value.ends_with('%')) {
        value.remove_suffix(1);
    }
    if (const auto percent = digitsValue<int>(value); percent && zoom::isValid(*percent)) {
        return {percent, {}};
    }
    return {std::nullopt, "--zoom takes a percentage from " + std::to_string(zoom::Smallest) +
                              " to " + std::to_string(zoom::Largest) + " (see velmora --help)"};
}

} // namespace velmora
