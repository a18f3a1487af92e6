#pragma once

#include "search/search_state.h"

#include <cstdint>
#include <string>

namespace velmora {

// The few things the search and its commands need from a window. The real window implements it
// on Qt, the printed pages on standard output, and tests with a recording fake. Texts are UTF-8.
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

    // Writes an accepted triple into table row 1..RowCount and shows it before returning.
    virtual void drawRow(std::uint8_t row, const TripleRow& values) = 0;
    // Blanks table row 1..RowCount.
    virtual void clearRow(std::uint8_t row) = 0;
};

} // namespace velmora
