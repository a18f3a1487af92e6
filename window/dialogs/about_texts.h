#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The About box's texts, in its own context "About". UTF-8.
namespace velmora {

inline constexpr char AboutContext[] = "About";
using AboutText = TextIn<AboutContext>;

// The About box; %1 is the version.
inline constexpr AboutText AboutVersion{QT_TRANSLATE_NOOP("About", "Version %1")};
inline constexpr AboutText AboutSummary{
    QT_TRANSLATE_NOOP("About", "Lists primitive Pythagorean triples a page at a time.")};
inline constexpr AboutText AboutLicence{
    QT_TRANSLATE_NOOP("About", "Free software under the MIT licence.")};

} // namespace velmora
