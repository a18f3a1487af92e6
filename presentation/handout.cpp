#include "presentation/handout.h"

#include "presentation/csv.h"

namespace velmora {

std::vector<RowTexts> withBlankColumns(std::span<const RowTexts> rows, BlankColumns blank) {
    std::vector<RowTexts> kept(rows.begin(), rows.end());
    for (RowTexts& cells : kept) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (blank.test(column)) {
                cells[column].clear();
            }
        }
    }
    return kept;
}

std::string handoutTitle(GeneratorPair first) {
    return "Primitive Pythagorean triples from X = " + std::to_string(first.x) +
           ", Y = " + std::to_string(first.y);
}

std::string csvText(std::span<const RowTexts> rows) {
    std::string text = csvLine(ColumnHeadings);
    for (const RowTexts& cells : rows) {
        text += csvLine(cells);
    }
    return text;
}

} // namespace velmora
