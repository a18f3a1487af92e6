#include "commands.h"

#include "convert.h"
#include "messages.h"
#include "page_run.h"

#include <cstdint>
#include <string>

namespace velmora {

namespace {

struct CorrectedPair {
    std::uint32_t x;
    std::uint32_t y;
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
    // Four-digit boxes cannot go past MaxX; this keeps the pair within 16 bits for any caller.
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
    return {x, y, modified};
}

} // namespace

void FormCreate(SearchState& state, SearchWindow& window) {
    SetXY(state, window, DefaultX, DefaultY);
    window.setMessage(std::string(MsgStart));
    int line = 0;
    for (const std::string_view formula : FormulaLines) {
        window.setFormulaLine(line++, std::string(formula));
    }
}

void goBtnClick(SearchState& state, SearchWindow& window) {
    bool emptyBox = false;
    if (window.xText().empty() || window.yText().empty()) {
        SetXY(state, window, DefaultX, DefaultY);
        emptyBox = true;
    }
    // X first: its error is the one shown when both boxes are bad.
    const std::int32_t enteredX = StrToInt(window.xText());
    const std::int32_t enteredY = StrToInt(window.yText());

    const CorrectedPair pair = correctPair(enteredX, enteredY);
    SetXY(state, window, static_cast<std::uint16_t>(pair.x), static_cast<std::uint16_t>(pair.y));
    state.row = 1;
    if (emptyBox || pair.modified) {
        window.setMessage(std::string(MsgModified));
    } else {
        Generate(state, window);
    }
}

void resetBTnClick(SearchState& state, SearchWindow& window) {
    SetXY(state, window, DefaultX, DefaultY);
    for (std::uint8_t row = 1; row <= RowCount; ++row) {
        window.ClearRow(row);
    }
    window.setMessage(std::string(MsgStart));
}

} // namespace velmora
