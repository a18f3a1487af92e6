#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The Tree window's texts, in its own context "Tree". UTF-8.
namespace velmora {

inline constexpr char TreeContext[] = "Tree";
using TreeText = TextIn<TreeContext>;

// The Tree window. In the descriptions %1 and %2 are a pair and its triple, and %3 (the parent's)
// or %1 (a child's, the chosen one's) a move's letter; %1 in TreeLimitNote is the largest x, %1
// and %2 in TreeBeyondTableNote the shown x and the table's largest, %1 to %4 in
// TreeFirstPrimitiveNote the typed pair and the first primitive one from it; %1 and %2 in
// TreeCorrectedNote the pair a typed one was corrected to.
inline constexpr TreeText TreeTitle{QT_TRANSLATE_NOOP("Tree", "Tree of triples")};
inline constexpr TreeText TreeDrawingName{QT_TRANSLATE_NOOP("Tree", "Tree of triples")};
inline constexpr TreeText TreeParentCaption{QT_TRANSLATE_NOOP("Tree", "Pa&rent")};
// A triple typed instead of a pair; %1 in TreeTripleRefused is what the box held.
inline constexpr TreeText TreeTripleCaption{QT_TRANSLATE_NOOP("Tree", "or a &triple:")};
inline constexpr TreeText TreeTripleRefused{QT_TRANSLATE_NOOP(
    "Tree", "'%1' is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.")};
inline constexpr TreeText TreeRootNote{
    QT_TRANSLATE_NOOP("Tree", "(3, 4, 5) is the root: every primitive triple comes from it by "
                              "one path of moves A, B and C.")};
inline constexpr TreeText TreeLimitNote{
    QT_TRANSLATE_NOOP("Tree", "The tree is shown up to x = %1.")};
inline constexpr TreeText TreeBeyondTableNote{
    QT_TRANSLATE_NOOP("Tree", "x = %1 is above %2, where the table's pages end: no page to show.")};
inline constexpr TreeText TreeCorrectedNote{
    QT_TRANSLATE_NOOP("Tree", "Corrected to (%1, %2), as GO corrects.")};
inline constexpr TreeText TreeFirstPrimitiveNote{QT_TRANSLATE_NOOP(
    "Tree", "(%1, %2) gives no primitive triple; the first from it is (%3, %4).")};
inline constexpr TreeText TreeShownDescription{QT_TRANSLATE_NOOP("Tree", "Shown: %1, triple %2.")};
inline constexpr TreeText TreeParentDescription{
    QT_TRANSLATE_NOOP("Tree", "Parent: %1, triple %2, by move %3.")};
inline constexpr TreeText TreeChildDescription{
    QT_TRANSLATE_NOOP("Tree", "Child by %1: %2, triple %3.")};
inline constexpr TreeText TreeChosenDescription{QT_TRANSLATE_NOOP(
    "Tree", "Left and Right choose a child, now %1; Down shows it, Up the parent.")};

} // namespace velmora
