#pragma once

// The main window. A click on GO or reset, and the window's creation, call the commands of the
// search (velmora::goBtnClick, resetBTnClick, FormCreate) with the program's SearchState and
// this window as their SearchWindow. The search reads and writes the boxes and the message line
// through that interface and hands every accepted triple to DrawRow, which writes it into the
// results table at once. Typed keys pass FormKeyPress before any control sees them.

#include "search_state.h"
#include "search_window.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class ClickableImage;
class KeyFilter;
class ResultsTable;

class TForm1 : public QWidget, public SearchWindow {
    Q_OBJECT

public:
    // state lives as long as the program and outlives the window.
    explicit TForm1(SearchState& state, QWidget* parent = nullptr);

    // SearchWindow
    [[nodiscard]] std::string xText() const override;
    [[nodiscard]] std::string yText() const override;
    void setXText(const std::string& text) override;
    void setYText(const std::string& text) override;
    void setMessage(const std::string& text) override;
    void setFormulaLine(int line, const std::string& text) override;
    void processPendingEventsOnce() override;
    void DrawRow(const SearchState& state) override;
    void ClearRow(std::uint8_t row) override;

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

    SearchState& state_;

    // Children, owned by this window.
    ResultsTable* PaintBox1 = nullptr;
    QLineEdit* xedit = nullptr;
    QLineEdit* Yedit = nullptr;
    QPushButton* goBtn = nullptr;
    QPushButton* resetBTn = nullptr;
    QLabel* msglabel = nullptr;
    QLabel* Label1 = nullptr; // "X" over the X box
    QLabel* Label7 = nullptr; // "Y" over the Y box
    QLabel* Label2 = nullptr; // table headings X, Y, a, b, c, angle
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label8 = nullptr; // formula lines, top to bottom
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    ClickableImage* Image1 = nullptr;
    QLabel* Label13 = nullptr; // "software" beside the logo
    KeyFilter* keyFilter_ = nullptr;
};

} // namespace velmora
