#include "window/check/check_window.h"

#include "translations/translated_text.h"
#include "window/check/check_names.h"
#include "window/check/check_texts.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"

#include <QAction>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace velmora {

namespace {

const QColor RightColour(210, 240, 210);
const QColor WrongColour(250, 215, 215);
// Also put back when a pupil clears an answer, so the cell looks unanswered again.
const QColor HiddenColour(255, 255, 225);

// The cells to fill in. A key typed on a cell that is given does not jump to another row whose
// text starts with it, as a table's search by keys would: the pupil is typing an answer.
class AnswerCells : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void keyboardSearch(const QString& /*typed*/) override {}
};

// The table the pupil fills in: a column for each of the table's, under its heading.
QTableWidget* makeCellTable(QWidget* parent) {
    auto* cells = new AnswerCells(0, ColumnCount, parent);
    cells->setObjectName(QLatin1String(object_name::CheckCells));
    cells->setAccessibleName(translated(CheckCellsName));
    QStringList headings;
    for (const std::string_view heading : ColumnHeadings) {
        headings.append(translatedCore(HeadingsContext, heading));
    }
    cells->setHorizontalHeaderLabels(headings);
    cells->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cells->setSelectionMode(QAbstractItemView::SingleSelection);
    cells->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    cells->setTabKeyNavigation(false);
    return cells;
}

} // namespace

CheckWindow::CheckWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(object_name::CheckWindow));
    setWindowTitle(translated(CheckTitle));

    auto* instructions = new QLabel(translated(CheckInstructions), this);
    instructions->setWordWrap(true);
    QLabel* const codeCaption = createCodeBox();
    sheetTitle_ = new QLabel(this);
    sheetTitle_->setObjectName(QLatin1String(object_name::CheckSheetTitle));
    sheetTitle_->setTextFormat(Qt::PlainText);
    // A new check, at random from every column, of a version of its own unless a code is typed.
    recipe_.options = {
        AllColumns, true, false,
        versionFrom(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()))};

    cells_ = makeCellTable(this);

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QLatin1String(object_name::CheckVerdict));
    verdict_->setTextFormat(Qt::PlainText);
    tally_ = new QLabel(this);
    tally_->setObjectName(QLatin1String(object_name::CheckTally));
    tally_->setTextFormat(Qt::PlainText);
    showAnswer_ = new QPushButton(translated(ShowAnswerCaption), this);
    showAnswer_->setObjectName(QLatin1String(object_name::ShowAnswerButton));
    auto* closeButton = new QPushButton(translated(CloseCaption), this);
    closeButton->setObjectName(QLatin1String(object_name::CloseButton));

    auto* options = new QHBoxLayout;
    options->addWidget(codeCaption);
    options->addWidget(code_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showAnswer_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(instructions);
    whole->addLayout(options);
    whole->addWidget(sheetTitle_);
    whole->addWidget(cells_, 1);
    whole->addWidget(verdict_);
    whole->addWidget(tally_);
    whole->addLayout(buttons);

    connectControls(*closeButton);

    setZoom(100);
    makeSheet();
}

QLabel* CheckWindow::createCodeBox() {
    auto* codeCaption = new QLabel(translated(CheckCodeCaption), this);
    code_ = new QLineEdit(this);
    code_->setObjectName(QLatin1String(object_name::CheckCodeBox));
    code_->setMaxLength(64);
    // Letters and digits as they are: no phone's correction or capitals in a code.
    code_->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                               Qt::ImhPreferUppercase);
    codeCaption->setBuddy(code_);
    return codeCaption;
}

void CheckWindow::connectControls(const QPushButton& closeButton) {
    connect(code_, &QLineEdit::editingFinished, this, &CheckWindow::onCodeEntered);
    connect(cells_, &QTableWidget::itemChanged, this, &CheckWindow::onCellEdited);
    notice_ = new ScreenReaderNotice(this);
    connect(this, &CheckWindow::checkShown, this,
            [this](bool newSheet, const QString& verdict, const QString& tally) {
                if (!newSheet) {
                    notice_->say(verdict + u' ' + tally);
                }
            });
    connect(showAnswer_, &QPushButton::clicked, this, &CheckWindow::onShowAnswer);
    connect(&closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);
}

CheckWindow::~CheckWindow() {
    // A cell's editor still open commits its text as the table goes, and the code box that has
    // the keyboard finishes its editing as it loses it: not to this window, gone.
    disconnect(cells_, nullptr, this, nullptr);
    disconnect(code_, nullptr, this, nullptr);
}

void CheckWindow::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
    const QFontMetrics metrics(font());
    const int rowHeight = metrics.height() + 6;
    cells_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Every row of a page in sight, where the screen has room: the lines above and below the
    // table take about fifteen lines of text.
    resizeWithinScreen(*this, QSize(metrics.averageCharWidth() * 70,
                                    rowHeight * (RowCount + 1) + metrics.height() * 15));
}

void CheckWindow::setPage(std::optional<Handout> page) {
    shownPage_ = std::move(page);
    recipe_.first.reset();
    makeSheet();
}

bool CheckWindow::showSheet(const QString& code) {
    code_->setText(code);
    const Expected<SheetRecipe> read = readSheetCode(code.toStdString());
    if (!read) {
        say(translatedPhrase(read.failure()));
        return false;
    }
    // A version alone names the shown page.
    const bool samePage = read->first ? *read->first == sheet_.first
                                      : shownPage_ && shownPage_->first == sheet_.first;
    const bool sameSheet = hasSheet_ && samePage && read->options == recipe_.options;
    recipe_ = *read;
    if (sameSheet) {
        // The answers typed stay; the code as the sheet prints it.
        code_->setText(printedCode());
    } else {
        makeSheet();
    }
    return true;
}

void CheckWindow::onCodeEntered() {
    showSheet(code_->text());
}

QString CheckWindow::printedCode() const {
    return hasSheet_ ? qtText(velmora::sheetCode(sheet_.first, sheet_.options).value_or(""))
                     : QString();
}

QString CheckWindow::sheetCode() const {
    return code_->text();
}

void CheckWindow::say(const QString& said) {
    verdict_->setText(said);
    emit checkShown(false, said, countRightAnswers());
}

void CheckWindow::makeSheet() {
    // The code's own page, or the one shown.
    const std::optional<Handout> page =
        recipe_.first && (!shownPage_ || shownPage_->first != *recipe_.first)
            ? std::optional(pageHandout(*recipe_.first))
            : shownPage_;
    filling_ = true;
    cells_->clearContents();
    checks_.clear();
    verdict_->clear();
    hasSheet_ = page.has_value();
    if (!page) {
        cells_->setRowCount(0);
        sheetTitle_->clear();
        verdict_->setText(translated(CheckNoPage));
        showAnswer_->setEnabled(false);
        tally_->clear();
        filling_ = false;
        emit checkShown(true, translated(CheckNoPage), QString());
        return;
    }
    sheet_ = makeWorksheet(*page, recipe_.options);
    code_->setText(printedCode());
    sheetTitle_->setText(translatedCore(WorksheetContext, HandoutTitlePattern)
                             .arg(page->first.x)
                             .arg(page->first.y));
    cells_->setRowCount(static_cast<int>(sheet_.answers.size()));
    for (std::size_t row = 0; row < sheet_.answers.size(); ++row) {
        checks_.emplace_back(ColumnCount);
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            const bool hidden = sheet_.blanks[row].test(column);
            auto* item =
                new QTableWidgetItem(hidden ? QString() : qtText(sheet_.answers[row][column]));
            item->setTextAlignment(Qt::AlignCenter);
            if (hidden) {
                item->setBackground(HiddenColour);
                // Named by its place, as a box to fill in is; what it holds is said with it.
                item->setData(Qt::AccessibleTextRole,
                              cellName(static_cast<int>(row), static_cast<int>(column)));
                item->setData(Qt::AccessibleDescriptionRole, translated(CheckHiddenCell));
            } else {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            }
            cells_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    showAnswer_->setEnabled(true);
    filling_ = false;
    emit checkShown(true, QString(), countRightAnswers());
}

// Both indexes count from 0 but rows are named from 1: row 2 is called row 3. column must be a
// valid index into ColumnHeadings.
QString CheckWindow::cellName(int row, int column) {
    return translated(CheckCellName)
        .arg(row + 1)
        .arg(translatedCore(HeadingsContext, ColumnHeadings[static_cast<std::size_t>(column)]));
}

void CheckWindow::onCellEdited(QTableWidgetItem* item) {
    if (filling_) {
        return;
    }
    const auto row = static_cast<std::size_t>(item->row());
    const auto column = static_cast<std::size_t>(item->column());
    if (!hasSheet_ || row >= checks_.size() || !sheet_.blanks[row].test(column)) {
        return;
    }
    const CellCheck check =
        checkCell(item->text().toStdString(), sheet_.answers[row], item->column());
    checks_[row][column] = check;
    QString said = translatedCore(ChecksContext, checkText(check, item->column()));
    if (check == CellCheck::Wrong) {
        // How the cell is worked out, with the row's numbers in place.
        said +=
            QStringLiteral("; ") + translatedPhrase(checkHint(sheet_.answers[row], item->column()));
    }
    filling_ = true;
    item->setBackground(check == CellCheck::Right   ? RightColour
                        : check == CellCheck::Empty ? HiddenColour
                                                    : WrongColour);
    // Said in words too, for a screen reader and for whoever does not tell the colours apart.
    item->setToolTip(said);
    item->setData(Qt::AccessibleDescriptionRole, said);
    filling_ = false;
    const QString verdict = cellName(item->row(), item->column()) + QStringLiteral(": ") + said;
    verdict_->setText(verdict);
    // Said by the cell too, where the eyes are.
    const QRect cell = cells_->visualItemRect(item);
    QToolTip::showText(cells_->viewport()->mapToGlobal(cell.bottomLeft()), said, cells_->viewport(),
                       cell);
    emit checkShown(false, verdict, countRightAnswers());
}

void CheckWindow::onShowAnswer() {
    QTableWidgetItem* item = cells_->currentItem();
    if (item == nullptr) {
        return;
    }
    const auto row = static_cast<std::size_t>(item->row());
    const auto column = static_cast<std::size_t>(item->column());
    if (!sheet_.blanks[row].test(column)) {
        verdict_->setText(translated(CheckNotHidden));
        emit checkShown(false, translated(CheckNotHidden), countRightAnswers());
        return;
    }
    filling_ = true;
    item->setText(qtText(sheet_.answers[row][column]));
    // Read as the answer it now shows, no longer as a place to fill in.
    item->setData(Qt::AccessibleTextRole, QVariant());
    item->setData(Qt::AccessibleDescriptionRole, translated(CheckShownAnswer));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(Qt::white);
    item->setToolTip(translated(CheckShownAnswer));
    filling_ = false;
    checks_[row][column].reset();
    const QString verdict =
        cellName(item->row(), item->column()) + QStringLiteral(": ") + translated(CheckShownAnswer);
    verdict_->setText(verdict);
    emit checkShown(false, verdict, countRightAnswers());
}

QString CheckWindow::countRightAnswers() {
    int hidden = 0;
    int right = 0;
    for (std::size_t row = 0; row < checks_.size(); ++row) {
        hidden += static_cast<int>(sheet_.blanks[row].count());
        for (const std::optional<CellCheck>& check : checks_[row]) {
            // An optional without a value never equals Right, so unanswered and revealed cells add
            // nothing.
            right += check == CellCheck::Right ? 1 : 0;
        }
    }
    const QString tally = translated(CheckTally).arg(right).arg(hidden);
    tally_->setText(tally);
    return tally;
}

// The label is the only store: empty after a new sheet, and the no-page text when there is no
// page.
QString CheckWindow::verdict() const {
    return verdict_->text();
}

QString CheckWindow::tally() const {
    return tally_->text();
}

} // namespace velmora
