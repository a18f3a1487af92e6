/*
 * Fills the title pattern with the pair's numbers and joins CSV lines; with no rows the text is
 * the heading line alone.
 */
#include "presentation/handout.h"

#include "presentation/csv.h"

namespace velmora {

std::string handoutTitle(GeneratorPair first) {
    return filledPattern(HandoutTitlePattern, {std::to_string(first.x), std::to_string(first.y)});
}

std::string csvText(std::span<const RowTexts> rows) {
    std::string text = csvLine(ColumnHeadings);
    for (const RowTexts& cells : rows) {
        text += csvLine(cells);
    }
    return text;
}

} // namespace velmora
