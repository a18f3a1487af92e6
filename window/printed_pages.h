#pragma once

#include "search/search_window.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

// A window for the search that prints instead of drawing: each row the search draws becomes one
// line on a file descriptor, its six cell texts (those of the table) separated by tabs. The boxes
// and the message line are kept as texts for the caller to read; the rest is not shown. Lines
// are gathered into large blocks before they are written.
class PrintedPages : public SearchWindow {
public:
    // Writing failed for a reason other than a closed reader; what() says why.
    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // The reader went away (the other end of a pipe closed): nothing more can be printed.
    class ReaderGone : public std::exception {};

    explicit PrintedPages(int fileDescriptor);
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;
    ~PrintedPages() override = default;

    // Writes what is gathered. Throws WriteError or ReaderGone.
    void flush();

    [[nodiscard]] const std::string& message() const { return message_; }
    void setBoxes(std::string x, std::string y);

    // SearchWindow
    [[nodiscard]] std::string xText() const override { return xBox_; }
    [[nodiscard]] std::string yText() const override { return yBox_; }
    void setXText(const std::string& text) override { xBox_ = text; }
    void setYText(const std::string& text) override { yBox_ = text; }
    void setMessage(const std::string& text) override { message_ = text; }
    void setFormulaLine(int, const std::string&) override {}
    void processPendingEventsOnce() override {}
    // Throws WriteError or ReaderGone when a full block cannot be written.
    void drawRow(std::uint8_t row, const TripleRow& values) override;
    void clearRow(std::uint8_t) override {}

private:
    int fileDescriptor_;
    std::string xBox_;
    std::string yBox_;
    std::string message_;
    // Lines waiting to be written: blockEnd_ characters of block_.
    std::vector<char> block_;
    std::size_t blockEnd_ = 0;
};

} // namespace velmora
