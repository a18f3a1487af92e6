#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The Find side dialog's texts, in its own context "Find side". UTF-8.
namespace velmora {

inline constexpr char FindSideContext[] = "Find side";
using FindSideText = TextIn<FindSideContext>;

// The "Find side" dialog, titled by what it finds: a side, or a measure that is not one.
inline constexpr FindSideText FindSideTitle{QT_TRANSLATE_NOOP("Find side", "Find side")};
inline constexpr FindSideText FindByMeasureTitle{QT_TRANSLATE_NOOP("Find side", "Find by measure")};
inline constexpr FindSideText MeasureChoiceCaption{QT_TRANSLATE_NOOP("Find side", "&Find by:")};
inline constexpr FindSideText SideBoxCaption{QT_TRANSLATE_NOOP("Find side", "&Number:")};
inline constexpr FindSideText SideMatchesName{QT_TRANSLATE_NOOP("Find side", "Triples found")};
// The measures in the order of the search's list of them.
inline constexpr std::array<FindSideText, 6> MeasureChoices = {
    FindSideText{QT_TRANSLATE_NOOP("Find side", "any side")},
    FindSideText{QT_TRANSLATE_NOOP("Find side", "hypotenuse")},
    FindSideText{QT_TRANSLATE_NOOP("Find side", "leg")},
    FindSideText{QT_TRANSLATE_NOOP("Find side", "perimeter")},
    FindSideText{QT_TRANSLATE_NOOP("Find side", "area")},
    FindSideText{QT_TRANSLATE_NOOP("Find side", "inradius")}};
inline constexpr FindSideText WorkingHeading{QT_TRANSLATE_NOOP("Find side", "why")};
// When more are found than the list shows; %1 is how many it shows.
inline constexpr FindSideText FirstListedNote{
    QT_TRANSLATE_NOOP("Find side", "The first %1 are listed.")};
inline constexpr FindSideText WithMultiplesCaption{
    QT_TRANSLATE_NOOP("Find side", "with &multiples")};
inline constexpr FindSideText MultipleOfHeading{QT_TRANSLATE_NOOP("Find side", "multiple of")};
inline constexpr FindSideText PrimitiveMark{QT_TRANSLATE_NOOP("Find side", "primitive")};
// Shown while the box holds no number in range; %1 is the measure with its article ("a side",
// "an area"), %2 the largest value.
inline constexpr FindSideText SideRangeHint{
    QT_TRANSLATE_NOOP("Find side", "Type %1 from 1 to %2.")};

} // namespace velmora
