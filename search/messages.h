#pragma once

#include <array>
#include <string_view>

namespace velmora {

// The message line shows exactly one of these.
inline constexpr std::string_view MsgStart = "press GO   to start";
inline constexpr std::string_view MsgModified = "X,Y modified.....press GO";
inline constexpr std::string_view MsgBusy = "busy...";
inline constexpr std::string_view MsgPause = "pause....";
inline constexpr std::string_view MsgLimit = "upper limit reached";

inline constexpr std::array<std::string_view, 4> FormulaLines = {
    "a\u00b2 + b\u00b2 = c\u00b2",
    "a = x\u00b2 - y\u00b2",
    "b = 2xy",
    "c = x\u00b2 + y\u00b2",
};

} // namespace velmora
