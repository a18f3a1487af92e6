#include "presentation/handout.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

void appendCsvField(std::string& text, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (const char character : field) {
        text += character;
        if (character == '"') {
            text += '"';
        }
    }
    text += '"';
}

template <typename Fields> void appendCsvLine(std::string& text, const Fields& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!std::exchange(first, false)) {
            text += ',';
        }
        appendCsvField(text, field);
    }
    text += "\r\n";
}

} // namespace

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
    std::string text;
    appendCsvLine(text, ColumnHeadings);
    for (const RowTexts& cells : rows) {
        appendCsvLine(text, cells);
    }
    return text;
}

} // namespace velmora
