#pragma once

#include "presentation/row_text.h"
#include "search/generator_pair.h"
#include "text/translatable.h"

#include <bitset>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// The columns a handout leaves blank for pupils to fill in: bit i is column i of ColumnHeadings.
using BlankColumns = std::bitset<ColumnCount>;

// A page to hand out: the rows one GO wrote, under a title naming the pair they start from.
struct Handout {
    GeneratorPair first;
    std::vector<RowTexts> rows;
};

// The page one GO from first writes, as its cells' texts.
[[nodiscard]] Handout pageHandout(GeneratorPair first);

// The handout's title: "Primitive Pythagorean triples from x = 13, y = 4", in the case of its
// formulas.
// The pattern of the title, %1 and %2 the pair.
inline constexpr std::string_view HandoutTitlePattern =
    translatable("Worksheet", "Primitive Pythagorean triples from x = %1, y = %2");
[[nodiscard]] std::string handoutTitle(GeneratorPair first);

// Rows for a spreadsheet (csvLine): a heading line of the column names, then a line for each row.
[[nodiscard]] std::string csvText(std::span<const RowTexts> rows);

} // namespace velmora
