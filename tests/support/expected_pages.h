#pragma once

#include "presentation/row_text.h"

#include <array>

// Rows that the pages from known start pairs must show, worked out by hand from Euclid's formula.
namespace velmora::testing::expected {

// The first page, from (2, 1): it ends on (13, 6) and leaves (13, 7) in the boxes.
inline const RowTexts FirstPageRow1{"2", "1", "3", "4", "5", "36.87"};
inline const RowTexts FirstPageRow2{"3", "2", "5", "12", "13", "22.62"};
inline const RowTexts FirstPageRow3{"4", "1", "15", "8", "17", "61.928"};
inline const RowTexts FirstPageRow4{"4", "3", "7", "24", "25", "16.26"};
inline const RowTexts FirstPageRow34{"13", "6", "133", "156", "205", "40.45"};

// The second page, from (13, 7), which is not primitive: it leaves (18, 14) in the boxes.
inline const RowTexts SecondPageRow1{"13", "8", "105", "208", "233", "26.785"};

// The last pair the search reaches, and the smallest angle.
inline const RowTexts LastPairRow{"9999", "9998", "19997", "199940004", "199940005", "0.006"};

// From (9999, 9990) a run writes three rows and reaches the limit.
inline const std::array<RowTexts, 3> RowsFrom9999And9990{
    RowTexts{"9999", "9992", "139937", "199820016", "199820065", "0.04"},
    RowTexts{"9999", "9994", "99965", "199860012", "199860037", "0.029"},
    LastPairRow,
};

} // namespace velmora::testing::expected
