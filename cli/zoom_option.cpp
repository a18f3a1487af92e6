/*
 * Reads the --zoom text as a whole percentage that zoom::isValid accepts, or returns a Failure
 * naming the limits.
 */
#include "cli/zoom_option.h"

#include "presentation/zoom.h"
#include "printing/command_line_messages.h"
#include "search/whole_number.h"

#include <string>

namespace velmora {

Expected<int> readZoomPercent(std::string_view value) {
    // Drops one sign at most, so 150% is read as 150.
    if (value.ends_with('%')) {
        value.remove_suffix(1);
    }
    if (const auto percent = wholeNumber<int>(value); percent && zoom::isValid(*percent)) {
        return *percent;
    }
    return Failure{withHelpHint(
        commandLinePhrase(translatable("CommandLine", "--zoom takes a percentage from %1 to %2"),
                          {std::to_string(zoom::Smallest), std::to_string(zoom::Largest)}))};
}

} // namespace velmora
