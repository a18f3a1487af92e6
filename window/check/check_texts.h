#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The Check yourself window's texts, in its own context "Check yourself". UTF-8.
namespace velmora {

inline constexpr char CheckYourselfContext[] = "Check yourself";
using CheckText = TextIn<CheckYourselfContext>;

// %1 and %2 in CheckTally are the right answers and the hidden cells,
// %1 and %2 in CheckCellName a row's number and a column's heading.
inline constexpr CheckText CheckTitle{QT_TRANSLATE_NOOP("Check yourself", "Check yourself")};
inline constexpr CheckText CheckInstructions{QT_TRANSLATE_NOOP(
    "Check yourself",
    "Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type "
    "the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.")};
inline constexpr CheckText CheckCodeCaption{QT_TRANSLATE_NOOP("Check yourself", "Sheet &code:")};
inline constexpr CheckText CheckCellsName{
    QT_TRANSLATE_NOOP("Check yourself", "The page with cells to fill in")};
inline constexpr CheckText CheckHiddenCell{QT_TRANSLATE_NOOP("Check yourself", "to fill in")};
inline constexpr CheckText CheckCellName{QT_TRANSLATE_NOOP("Check yourself", "Row %1, %2")};
inline constexpr CheckText CheckTally{QT_TRANSLATE_NOOP("Check yourself", "%1 of %2 right")};
inline constexpr CheckText ShowAnswerCaption{QT_TRANSLATE_NOOP("Check yourself", "Show &answer")};
inline constexpr CheckText CheckShownAnswer{QT_TRANSLATE_NOOP("Check yourself", "answer shown")};
inline constexpr CheckText CheckNotHidden{
    QT_TRANSLATE_NOOP("Check yourself", "That cell is not one to fill in.")};
inline constexpr CheckText CheckNoPage{QT_TRANSLATE_NOOP(
    "Check yourself",
    "Type the sheet code your worksheet prints, or press GO for a page to check.")};

} // namespace velmora
