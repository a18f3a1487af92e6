#pragma once

#include "search_state.h"

#include <cstdint>
#include <string>

namespace velmora {

// The few things the search and its commands need from the window. The real window implements
// it on Qt; tests implement it with a recording fake. Texts are UTF-8.
class SearchWindow {
public:
    virtual ~SearchWindow() = default;

    [[nodiscard]] virtual std::string xText() const = 0;
    [[nodiscard]] virtual std::string yText() const = 0;
    virtual void setXText(const std::string& text) = 0;
    virtual void setYText(const std::string& text) = 0;
    virtual void setMessage(const std::string& text) = 0;
    // line: 0..3, the four formula lines from the top.
    virtual void setFormulaLine(int line, const std::string& text) = 0;

    // Lets the window repaint what was just set, without delivering user input.
    virtual void processPendingEventsOnce() = 0;

    // Writes x, y, a, b, c and angle of state into table row state.row (1..RowCount) and puts
    // it on the screen before returning.
    virtual void DrawRow(const SearchState& state) = 0;
    // Blanks table row 1..RowCount.
    virtual void ClearRow(std::uint8_t row) = 0;
};

} // namespace velmora
