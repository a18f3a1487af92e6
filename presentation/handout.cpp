#include "presentation/handout.h"

#include "presentation/csv.h"
#include "search/page_run.h"

#include <algorithm>
#include <iterator>

namespace velmora {

Handout pageHandout(GeneratorPair first) {
    const Page page = runPage(first);
    Handout handout{first, {}};
    std::transform(page.rows().begin(), page.rows().end(), std::back_inserter(handout.rows),
                   formatRow);
    return handout;
}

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
