#pragma once

#include <array>
#include <string>
#include <string_view>

// Every text the program shows, in one place. UTF-8.
namespace velmora {

// The window's caption, and the caption of the error box.
inline constexpr std::string_view AppTitle = "Velmora";

// The message line shows exactly one of these.
inline constexpr std::string_view StartMessage = "press GO   to start";
inline constexpr std::string_view PairCorrectedMessage = "X,Y modified.....press GO";
inline constexpr std::string_view BusyMessage = "busy...";
inline constexpr std::string_view PageFullMessage = "pause....";
inline constexpr std::string_view LimitReachedMessage = "upper limit reached";

inline constexpr std::array<std::string_view, 4> FormulaLines = {
    "a\u00b2 + b\u00b2 = c\u00b2",
    "a = x\u00b2 - y\u00b2",
    "b = 2xy",
    "c = x\u00b2 + y\u00b2",
};

// The headings above the table's columns, left to right.
inline constexpr std::array<std::string_view, 6> ColumnHeadings = {"X", "Y", "a",
                                                                   "b", "c", "angle"};

// Captions of the window's controls.
inline constexpr std::string_view XBoxCaption = "X";
inline constexpr std::string_view YBoxCaption = "Y";
inline constexpr std::string_view GoCaption = "GO";
inline constexpr std::string_view ResetCaption = "reset";
inline constexpr std::string_view LogoCaption = "software";
inline constexpr std::string_view LogoName = "Velmora software web page";
inline constexpr std::string_view TableName = "Primitive Pythagorean triples";
// The first item of the table's context menu.
inline constexpr std::string_view CopyPageCaption = "Copy page";

// What the error box says when a box does not hold a whole number, before its closing full stop.
[[nodiscard]] inline std::string notAnIntegerMessage(std::string_view boxText) {
    constexpr std::string_view Ending = "' is not a valid integer value";
    std::string message;
    message.reserve(1 + boxText.size() + Ending.size());
    message += '\'';
    message += boxText;
    message += Ending;
    return message;
}

} // namespace velmora
