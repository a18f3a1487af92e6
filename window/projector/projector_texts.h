#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The table view's texts, in its own context "Table view". UTF-8.
namespace velmora::projector {

inline constexpr char Context[] = "Table view";
using Text = TextIn<Context>;

inline constexpr Text Title{QT_TRANSLATE_NOOP("Table view", "Table view")};
// Which rows of the page are shown: %1 and %2 the first and last, %3 the page's rows.
inline constexpr Text ShownRows{QT_TRANSLATE_NOOP(
    "Table view", "rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close")};
inline constexpr Text NoPage{QT_TRANSLATE_NOOP("Table view", "Press GO for a page.")};

} // namespace velmora::projector
