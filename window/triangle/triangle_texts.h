#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The Triangle window's texts, in its own context "Triangle". UTF-8.
namespace velmora {

inline constexpr char TriangleContext[] = "Triangle";
using TriangleText = TextIn<TriangleContext>;

// %1 and %2 in TriangleRowOf are the row and the page's row count.
inline constexpr TriangleText TriangleTitle{QT_TRANSLATE_NOOP("Triangle", "Triangle")};
inline constexpr TriangleText TriangleRowOf{QT_TRANSLATE_NOOP("Triangle", "row %1 of %2")};
// What a screen reader hears as Up or Down shows another row: %1 is "row 3 of 34", %2 the
// drawing's description.
inline constexpr TriangleText TriangleRowNotice{QT_TRANSLATE_NOOP("Triangle", "%1: %2.")};
// What screen readers call each working, read line by line.
inline constexpr TriangleText WorkingName{QT_TRANSLATE_NOOP("Triangle", "Working")};
// What a screen reader reads of the drawing: %1 to %4 are a, b, c and the angle.
inline constexpr TriangleText TriangleDescription{QT_TRANSLATE_NOOP(
    "Triangle", "Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees "
                "opposite a")};
// Beside the unit circle's line, above its middle; %1 is the slope, "2/3".
inline constexpr TriangleText SlopeLabel{QT_TRANSLATE_NOOP("Triangle", "slope %1")};
inline constexpr TriangleText TriangleDrawingName{
    QT_TRANSLATE_NOOP("Triangle", "Triangle drawing")};
// The three views of a pair, as the Triangle window's tabs name them.
inline constexpr TriangleText TriangleTab{QT_TRANSLATE_NOOP("Triangle", "&Triangle")};
//: The tab that squares the pair as the complex number x + yi, whose square is a + bi.
inline constexpr TriangleText GaussianSquareTab{QT_TRANSLATE_NOOP("Triangle", "S&quaring x + yi")};
inline constexpr TriangleText UnitCircleTab{QT_TRANSLATE_NOOP("Triangle", "&Unit circle")};
inline constexpr TriangleText GaussianSquareName{
    QT_TRANSLATE_NOOP("Triangle", "The pair and its square in the complex plane")};
inline constexpr TriangleText UnitCircleName{
    QT_TRANSLATE_NOOP("Triangle", "The triple's point on the unit circle and the line to it")};

} // namespace velmora
