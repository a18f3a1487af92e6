#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>
#include <array>
#include <string_view>

// The Plot window's texts, in its own context "Plot". UTF-8.
namespace velmora {

inline constexpr char PlotContext[] = "Plot";
using PlotText = TextIn<PlotContext>;
using PlotCountedText = CountedTextIn<PlotContext>;

// The Plot window; %1 to %5 in PlotPointStatus are a, b, c, x and y; in PlotStatus, %n is the
// count of triples and %1 the bound.
inline constexpr PlotText PlotTitle{QT_TRANSLATE_NOOP("Plot", "Plot")};
inline constexpr PlotText PlotDrawingName{
    QT_TRANSLATE_NOOP("Plot", "Picture of all primitive triples")};
inline constexpr PlotText LegBoundCaption{QT_TRANSLATE_NOOP("Plot", "Legs up &to:")};
inline constexpr PlotText ShowAllCaption{QT_TRANSLATE_NOOP("Plot", "Show &all")};
inline constexpr std::string_view PlotAxisA = "a";
inline constexpr std::string_view PlotAxisB = "b";
inline constexpr PlotCountedText PlotStatus = QT_TRANSLATE_N_NOOP3(
    "Plot",
    "%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - "
    "zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family "
    "and to the next, each step a tone; Space plays the family, N counts it.",
    "%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a "
    "drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the "
    "next, each step a tone; Space plays the family, N counts it.");
// Said when the bound box is left holding what is not a bound: %1 is what it held, %2 the
// largest bound and %3 the bound kept.
inline constexpr PlotText LegBoundRefused{
    QT_TRANSLATE_NOOP("Plot", "'%1' is not a bound from 1 to %2: the legs stay up to %3.")};
inline constexpr PlotText PlotPointStatus{QT_TRANSLATE_NOOP(
    "Plot", "a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.")};
// After PlotPointStatus: %1 is the parabola's name, "y = 4: b² = 64(a + 16)".
inline constexpr PlotText PlotParabolaStatus{QT_TRANSLATE_NOOP("Plot", "On the parabola %1.")};
inline constexpr PlotText PlotFamilyCaption{QT_TRANSLATE_NOOP("Plot", "Colour &by:")};
inline constexpr std::array<std::string_view, 2> PlotFamilyChoices = {"y", "x"};
inline constexpr PlotText PlotMultiplesCaption{QT_TRANSLATE_NOOP("Plot", "include &multiples")};
//: Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.
inline constexpr PlotText PlotFiveParabolasCaption{QT_TRANSLATE_NOOP("Plot", "&five parabolas")};
// Said on N: %n is the count of the named point's family in view, %1 the family ("y = 4").
inline constexpr PlotCountedText PlotFamilyCount = QT_TRANSLATE_N_NOOP3(
    "Plot", "%n triples of the family %1 in view.", "%n triple of the family %1 in view.");
// Said when a step of the walk finds no triple further: %1 is the family ("y = 4").
inline constexpr PlotText PlotWalkEnd{
    QT_TRANSLATE_NOOP("Plot", "No triple further that way from the family %1.")};
inline constexpr PlotText PlotLegendRepeats{QT_TRANSLATE_NOOP("Plot", "11 on: again")};

} // namespace velmora
