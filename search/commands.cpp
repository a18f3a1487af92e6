#include "search/commands.h"

#include "search/convert.h"
#include "search/messages.h"
#include "search/page_run.h"

#include <cstdint>
#include <string>

namespace velmora {

namespace {

struct CorrectedPair {
    GeneratorPair pair;
    bool modified;
};

// Brings any entered pair into 2 <= x <= MaxX, 1 <= y < x. A negative entry counts as below
// the range rather than wrapping into a huge unsigned value.
CorrectedPair correctPair(std::int32_t enteredX, std::int32_t enteredY) {
    std::uint32_t x = enteredX < 0 ? 0 : static_cast<std::uint32_t>(enteredX);
    std::uint32_t y = enteredY < 0 ? 0 : static_cast<std::uint32_t>(enteredY);
    bool modified = false;
    if (x < 2) {
        x = 2;
        modified = true;
    }
    // Four-digit boxes cannot go past MaxX, but a caller that is not a box can.
    if (x > MaxX) {
        x = MaxX;
        modified = true;
    }
    if (y == 0) {
        y = 1;
        modified = true;
    }
    if (y >= x) {
        y = x - 1;
        modified = true;
    }
    return {{x, y}, modified};
}

} // namespace

void startSearch(SearchState& state, SearchWindow& window) {
    showPair(state, window, DefaultPair);
    window.setMessage(std::string(StartMessage));
    int line = 0;
    for (const std::string_view formula : FormulaLines) {
        window.setFormulaLine(line++, std::string(formula));
    }
}

void nextPage(SearchState& state, SearchWindow& window) {
    // An empty box puts the default pair into both boxes before either is read, so an empty
    // text never reaches the conversion and its error.
    bool emptyBox = false;
    if (window.xText().empty() || window.yText().empty()) {
        showPair(state, window, DefaultPair);
        emptyBox = true;
    }
    // X first: its error is the one shown when both boxes are bad.
    const std::int32_t enteredX = parseInteger(window.xText());
    const std::int32_t enteredY = parseInteger(window.yText());

    const CorrectedPair corrected = correctPair(enteredX, enteredY);
    showPair(state, window, corrected.pair);
    state.row = 1;
    if (emptyBox || corrected.modified) {
        window.setMessage(std::string(PairCorrectedMessage));
    } else {
        runPage(state, window);
    }
}

void resetSearch(SearchState& state, SearchWindow& window) {
    showPair(state, window, DefaultPair);
    for (std::uint8_t row = 1; row <= RowCount; ++row) {
        window.clearRow(row);
    }
    window.setMessage(std::string(StartMessage));
}

} // namespace velmora
