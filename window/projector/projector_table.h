#pragma once

#include "presentation/row_text.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The object names of the view and its controls.
namespace projector_name {
inline constexpr char Window[] = "tableView";
inline constexpr char Rows[] = "tableViewRows";
inline constexpr char XBox[] = "tableViewXBox";
inline constexpr char YBox[] = "tableViewYBox";
inline constexpr char GoButton[] = "tableViewGoBtn";
} // namespace projector_name

// The rows of a page drawn as large as the screen allows, half a page at a time: seventeen rows
// under the headings, their digits at least 3 % of the height of a screen of 720 lines or more,
// so that the back row of a classroom reads them.
class ProjectorRows : public QWidget {
    Q_OBJECT

public:
    explicit ProjectorRows(QWidget* parent);

    // The page's rows as the table writes them; the first half shown.
    void showRows(std::vector<RowTexts> rows);
    // Shows the half (0 or 1) of the page, kept to those it has.
    void showHalf(int half);
    [[nodiscard]] int shownHalf() const { return half_; }
    [[nodiscard]] int halves() const;
    [[nodiscard]] int rowCount() const { return static_cast<int>(rows_.size()); }
    // The rows shown, top first.
    [[nodiscard]] std::vector<RowTexts> shownRows() const;
    // The font the rows are drawn in at the widget's size.
    [[nodiscard]] QFont rowFont() const;

    static constexpr int RowsAtOnce = 17;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Each column's width in characters: its widest text, the heading's included.
    [[nodiscard]] std::vector<int> columnWidths() const;
    // The shown rows in words, as the view's description.
    void describeForScreenReaders();

    std::vector<RowTexts> rows_;
    int half_ = 0;
};

// The table view of Presentation: a full-screen window of its own (the main window stays as it
// is) with the boxes X and Y, GO, and the page's rows half a page at a time. GO here is the main
// window's GO with the pair typed here; Page Down and Page Up show the other half; Esc closes.
class ProjectorTable : public QWidget {
    Q_OBJECT

public:
    explicit ProjectorTable(QWidget* parent);

    void showRows(std::vector<RowTexts> rows);
    // The main window's boxes, as they change there.
    void showPair(const QString& x, const QString& y);
    [[nodiscard]] ProjectorRows* rows() const { return rows_; }

signals:
    // GO pressed here with the boxes' texts.
    void goRequested(const QString& x, const QString& y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showWhichRows();
    void fitControls();

    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QLabel* whichRows_ = nullptr;
    ProjectorRows* rows_ = nullptr;
};

} // namespace velmora
