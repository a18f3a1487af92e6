#pragma once

#include "presentation/worksheet.h"

#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace velmora {

class ScreenReaderNotice;

// Check yourself: the page the last GO wrote, with cells hidden as on a worksheet at random of
// the version chosen (the same cells, and with shuffle the same order). Each hidden cell takes an
// answer; Enter checks it and says in words whether it is right, wrong, or not a number. A line
// counts the right answers; Show answer reveals the chosen cell. Nothing is stored or sent.
class CheckWindow : public QWidget {
    Q_OBJECT

public:
    explicit CheckWindow(QWidget* parent = nullptr);
    ~CheckWindow() override;
    CheckWindow(const CheckWindow&) = delete;
    CheckWindow& operator=(const CheckWindow&) = delete;

    // The page to check, or none while the table is blank.
    void setPage(std::optional<Handout> page);
    void setZoom(int percent);

    // What was said of the last cell checked.
    [[nodiscard]] QString verdict() const;
    [[nodiscard]] QString tally() const;
    // The name a cell is said by: "Row 3, a".
    [[nodiscard]] static QString cellName(int row, int column);

signals:
    // The window shows a new sheet (newSheet), or a cell checked or its answer shown, with what
    // it says of the last cell and its count of right answers.
    void checkShown(bool newSheet, const QString& verdict, const QString& tally);

private slots:
    void onCellEdited(QTableWidgetItem* item);
    void onShowAnswer();

private:
    // Makes the sheet of the version and fills the table with it.
    void makeSheet();
    // Shows the count of right answers; returns its line.
    QString countRightAnswers();

    std::optional<Handout> page_;
    Worksheet sheet_;
    // For each hidden cell, whether it was answered right (revealed answers do not count).
    std::vector<std::vector<std::optional<CellCheck>>> checks_;
    bool filling_ = false; // the table is being filled, not edited

    // Children, owned by this window.
    QSpinBox* version_ = nullptr;
    QCheckBox* shuffle_ = nullptr;
    QTableWidget* cells_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* tally_ = nullptr;
    // Says each verdict with the count of right answers to screen readers at once.
    ScreenReaderNotice* notice_ = nullptr;
    QPushButton* showAnswer_ = nullptr;
};

} // namespace velmora
