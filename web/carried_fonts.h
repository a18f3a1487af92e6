#pragma once

namespace velmora {

// Makes the faces the window's layout was drawn for (Arial and Courier New, as their metric
// twins Liberation Sans and Mono) available in a page, which has only the faces it carries. Call
// before the application is set up.
void addCarriedFonts();

} // namespace velmora
