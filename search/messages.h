#pragma once

#include "search/page_run.h"
#include "text/translatable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The texts the search gives the user, whatever shows them (the window's message line and error
// box, or the command line). UTF-8.
namespace velmora {

// The message line shows exactly one of these (in the window, in its language).
inline constexpr std::string_view StartMessage = translatable("Messages", "press GO   to start");
inline constexpr std::string_view PairCorrectedMessage =
    translatable("Messages", "X,Y modified.....press GO");
inline constexpr std::string_view BusyMessage = translatable("Messages", "busy...");
inline constexpr std::string_view PageFullMessage = translatable("Messages", "pause....");
inline constexpr std::string_view LimitReachedMessage =
    translatable("Messages", "upper limit reached");

// The message line after a page.
[[nodiscard]] constexpr std::string_view endMessage(PageEnd end) {
    return end == PageEnd::LimitReached ? LimitReachedMessage : PageFullMessage;
}

// The complete message for a box (or a command-line value) that does not hold a whole number, %1
// the box's text made visible.
[[nodiscard]] Phrase conversionError(std::string_view boxText);
[[nodiscard]] inline std::string conversionErrorText(std::string_view boxText) {
    return englishText(conversionError(boxText));
}

} // namespace velmora
