#pragma once

// The main window. Its controls keep their object names, by which tests and assistive tools find
// them:
//   PaintBox1 the results table          xedit, Yedit  the X and Y boxes
//   goBtn     GO: the next page           resetBTn      reset: back to (2, 1), blank table
//   msglabel  the message line           Label8..11    the four formula lines
//   Image1    the maker's logo (a link)  Label1, Label7, Label2..6, Label12, Label13  captions
// A click on GO or reset, and the window's creation, call the search's commands (nextPage,
// resetSearch, startSearch) with the window's SearchState and the window as their SearchWindow.
// The search reads and writes the boxes and the message line through that interface and hands
// every accepted triple to drawRow, which writes it into the results table at once. Typed keys
// pass isKeyAllowed before the boxes and buttons see them.

#include "search/search_state.h"
#include "search/search_window.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class ClickableImage;
class ResultsTable;

class TForm1 : public QWidget, public SearchWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // SearchWindow
    [[nodiscard]] std::string xText() const override;
    [[nodiscard]] std::string yText() const override;
    void setXText(const std::string& text) override;
    void setYText(const std::string& text) override;
    void setMessage(const std::string& text) override;
    void setFormulaLine(int line, const std::string& text) override;
    void processPendingEventsOnce() override;
    void drawRow(std::uint8_t row, const TripleRow& values) override;
    void clearRow(std::uint8_t row) override;

private slots:
    void goBtnClick();
    void resetBTnClick();
    void Image1Click();

private:
    void createControls();
    void chainTabOrder();
    void installKeyFilter();
    // Runs a command; an error it raises is shown in the error box and the window carries on.
    template <typename Command> void runCommand(Command command);

    // The program's one search position, alive as long as the window.
    SearchState state_;

    // Children, owned by this window.
    ResultsTable* table_ = nullptr;
    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QLabel* messageLine_ = nullptr;
    std::array<QLabel*, 4> formulaLines_{};
    ClickableImage* logo_ = nullptr;
};

} // namespace velmora
