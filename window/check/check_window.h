#pragma once

#include "presentation/sheet_code.h"
#include "presentation/worksheet.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace velmora {

class ScreenReaderNotice;

// Check yourself: a worksheet with its blank cells hidden, named by the sheet code it prints (the
// same page, rows and order, the same cells), or at first the page the last GO wrote at random.
// A code of a version alone, as older sheets print, takes the page the last GO wrote. Each hidden
// cell takes an answer; Enter checks it and says in words whether it is right, wrong, or not a
// number. A line counts the right answers; Show answer reveals the chosen cell. Nothing is stored
// or sent.
class CheckWindow : public QWidget {
    Q_OBJECT

public:
    explicit CheckWindow(QWidget* parent = nullptr);
    ~CheckWindow() override;
    CheckWindow(const CheckWindow&) = delete;
    CheckWindow& operator=(const CheckWindow&) = delete;

    // The page the last GO wrote, or none while the table is blank: the one to check, with the
    // sheet's other choices kept.
    void setPage(std::optional<Handout> page);
    // Shows the sheet a code names, as if typed into the code box; false, with the reason said,
    // for what is not a code.
    bool showSheet(const QString& code);
    void setZoom(int percent);

    // What was said of the last cell checked.
    [[nodiscard]] QString verdict() const;
    [[nodiscard]] QString tally() const;
    // The code of the sheet shown, as the box holds it.
    [[nodiscard]] QString sheetCode() const;
    // The name a cell is said by: "Row 3, a".
    [[nodiscard]] static QString cellName(int row, int column);

signals:
    // The window shows a new sheet (newSheet), or a cell checked or its answer shown, with what
    // it says of the last cell and its count of right answers.
    void checkShown(bool newSheet, const QString& verdict, const QString& tally);

private slots:
    void onCodeEntered();
    void onCellEdited(QTableWidgetItem* item);
    void onShowAnswer();

private:
    // The box a sheet code is typed in; returns its caption.
    QLabel* createCodeBox();
    void connectControls(const QPushButton& closeButton);
    // Makes the sheet of recipe_ and fills the table with it.
    void makeSheet();
    // The code of the sheet shown, as the sheet prints it; empty without one.
    [[nodiscard]] QString printedCode() const;
    // Says what was refused or went wrong, with the count kept.
    void say(const QString& said);
    // Shows the count of right answers; returns its line.
    QString countRightAnswers();

    std::optional<Handout> shownPage_; // the main window's
    SheetRecipe recipe_;               // its pair none: the shown page's
    Worksheet sheet_;
    bool hasSheet_ = false;
    // For each hidden cell, whether it was answered right (revealed answers do not count).
    std::vector<std::vector<std::optional<CellCheck>>> checks_;
    bool filling_ = false; // the table is being filled, not edited

    // Children, owned by this window.
    QLineEdit* code_ = nullptr;
    QLabel* sheetTitle_ = nullptr;
    QTableWidget* cells_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* tally_ = nullptr;
    // Says each verdict with the count of right answers to screen readers at once.
    ScreenReaderNotice* notice_ = nullptr;
    QPushButton* showAnswer_ = nullptr;
};

} // namespace velmora
