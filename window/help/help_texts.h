#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The Help window's texts, in its own context "Help". UTF-8.
namespace velmora::help {

inline constexpr char Context[] = "Help";
using Text = TextIn<Context>;

inline constexpr Text Title{QT_TRANSLATE_NOOP("Help", "Help")};
//: The name screen readers give the window's lines.
inline constexpr Text LinesName{QT_TRANSLATE_NOOP("Help", "What each window is for")};
// %1 and %2 are the keys that page on and back: "PgDown", "PgUp".
inline constexpr Text Paging{QT_TRANSLATE_NOOP(
    "Help", "GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, "
            "%2 back; reset starts again from (2, 1).")};
inline constexpr Text Menu{QT_TRANSLATE_NOOP(
    "Help", "The table's menu (a right-click, the Menu key or a finger held on the table) opens "
            "the other windows. Each also opens by its key:")};
// In each line %1 is the window's key, "Ctrl+T".
inline constexpr Text Triangle{QT_TRANSLATE_NOOP(
    "Help", "Triangle (%1): a row's right triangle and its working, x + yi squared and the unit "
            "circle.")};
inline constexpr Text FindSide{QT_TRANSLATE_NOOP(
    "Help", "Find side (%1): the triples with a side, a perimeter, an area or an inradius you "
            "type.")};
inline constexpr Text Plot{QT_TRANSLATE_NOOP(
    "Help", "Plot (%1): every triple as a point; each family lies on a parabola.")};
inline constexpr Text Tree{QT_TRANSLATE_NOOP(
    "Help", "Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B "
            "and C.")};
inline constexpr Text Check{QT_TRANSLATE_NOOP(
    "Help", "Check yourself (%1): type your worksheet's sheet code and check your answers.")};
inline constexpr Text SavePage{QT_TRANSLATE_NOOP(
    "Help", "Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.")};
// %1 is Presentation's key, %5 its table view's, %2 and %3 the zoom's, %4 the key to the table
// and back.
inline constexpr Text Keys{QT_TRANSLATE_NOOP(
    "Help", "Presentation (%1) fills a projector's screen, and its table view (%5) with the "
            "table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.")};
inline constexpr Text AboutButton{QT_TRANSLATE_NOOP("Help", "&About Velmora...")};

} // namespace velmora::help
