#pragma once

#include <string>
#include <string_view>

// Text from outside (a box, a file, a command line) made safe to show, and UTF-8 checked. UTF-8.
namespace velmora {

// Text as the user can safely be shown it: characters that would show nothing, or change what
// the rest of the line looks like, are replaced by a visible name: NUL by ␀, every other control
// character, format character (zero-width and direction marks among them), line or paragraph
// separator and every other character Unicode says to ignore when not shown (variation
// selectors, Hangul fillers, ...) by <U+XXXX>, and a byte that is not UTF-8 by <0xXX>. So a
// message stays one line that reads as what was entered, in a box and on a terminal alike.
[[nodiscard]] std::string visibleText(std::string_view utf8);

// Whether `text` is well-formed UTF-8 throughout.
[[nodiscard]] bool isUtf8(std::string_view text);

} // namespace velmora
