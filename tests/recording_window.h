#pragma once

#include "search/search_state.h"
#include "search/search_window.h"
#include "table/row_text.h"

#include <array>
#include <string>
#include <vector>

namespace velmora::testing {

// Keeps what a user of the window would see: the boxes, the message line, the formula lines and
// the rows of the table, plus the messages in the order they were shown.
class RecordingWindow : public SearchWindow {
public:
    std::string xBox;
    std::string yBox;
    std::string message;
    std::array<std::string, 4> formulaLines{};
    std::array<RowTexts, RowCount> rows{};
    std::vector<std::string> messagesShown;
    // The message line as it stood each time events were let through.
    std::vector<std::string> messageAtEventProcessing;
    int rowsDrawn = 0;

    [[nodiscard]] std::string xText() const override { return xBox; }
    [[nodiscard]] std::string yText() const override { return yBox; }
    void setXText(const std::string& text) override { xBox = text; }
    void setYText(const std::string& text) override { yBox = text; }
    void setMessage(const std::string& text) override {
        message = text;
        messagesShown.push_back(text);
    }
    void setFormulaLine(int line, const std::string& text) override {
        formulaLines.at(static_cast<std::size_t>(line)) = text;
    }
    void processPendingEventsOnce() override { messageAtEventProcessing.push_back(message); }
    void drawRow(std::uint8_t row, const TripleRow& values) override {
        rows.at(row - 1u) = formatRow(values);
        ++rowsDrawn;
    }
    void clearRow(std::uint8_t row) override { rows.at(row - 1u) = RowTexts{}; }

    void setBoxes(std::string x, std::string y) {
        xBox = std::move(x);
        yBox = std::move(y);
    }
    [[nodiscard]] const RowTexts& row(int number) const {
        return rows.at(static_cast<std::size_t>(number - 1));
    }
    // Fills every row with a marker, to see which rows a run leaves alone.
    void fillRows(const std::string& marker) {
        for (RowTexts& cells : rows) {
            cells.fill(marker);
        }
    }
};

} // namespace velmora::testing
