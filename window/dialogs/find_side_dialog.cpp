#include "window/dialogs/find_side_dialog.h"

#include "presentation/measure_wording.h"
#include "presentation/row_text.h"
#include "search/measure_search.h"
#include "search/messages.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/dialogs/find_side_names.h"
#include "window/dialogs/find_side_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace velmora {

namespace {

// Enough digits for the largest area, and no other characters, however they arrive.
constexpr int SideDigits = 19;

// The most triples the list shows: a number with thousands of divisors has tens of thousands of
// multiples.
constexpr std::size_t ListedLimit = 1000;

// The columns beyond the table's: the multiple's, then the working.
constexpr int MultipleColumn = ColumnCount;
// This is the last column, so WorkingColumn + 1 is the number of columns, both in the table and in
// the cells showMatches builds.
constexpr int WorkingColumn = ColumnCount + 1;

} // namespace

FindSideDialog::FindSideDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(object_name::FindSideDialog));

    // Made first, so that Tab goes from the choice to the number.
    measureChoice_ = new QComboBox(this);
    measureChoice_->setObjectName(QLatin1String(object_name::MeasureChoice));
    for (const FindSideText choice : MeasureChoices) {
        measureChoice_->addItem(translated(choice));
    }
    auto* measureLabel = new QLabel(translated(MeasureChoiceCaption), this);
    measureLabel->setBuddy(measureChoice_);
    sideBox_ = new QLineEdit(this);
    sideBox_->setObjectName(QLatin1String(object_name::SideBox));
    sideBox_->setMaxLength(SideDigits);
    sideBox_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(SideDigits)), sideBox_));
    auto* sideLabel = new QLabel(translated(SideBoxCaption), this);
    sideLabel->setBuddy(sideBox_);

    createMatchesTable();

    summary_ = new QLabel(this);
    summary_->setObjectName(QLatin1String(object_name::SideSummary));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    // It tells of the list, so a screen reader presenting the dialog does not read it again as a
    // text of its own beside the notice that says it.
    summary_->setBuddy(matches_);
    notice_ = new ScreenReaderNotice(this);

    QDialogButtonBox* const buttons = createButtons();
    // Made last, so that Tab goes from the side to the list, to the buttons and then to it.
    withMultiples_ = new QCheckBox(translated(WithMultiplesCaption), this);
    withMultiples_->setObjectName(QLatin1String(object_name::WithMultiples));

    auto* sideRow = new QHBoxLayout;
    sideRow->addWidget(measureLabel);
    sideRow->addWidget(measureChoice_);
    sideRow->addWidget(sideLabel);
    sideRow->addWidget(sideBox_, 1);
    sideRow->addWidget(withMultiples_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sideRow);
    layout->addWidget(matches_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);
    resize(560, 420);

    connectControls(*buttons);
    onSideChanged();
}

QDialogButtonBox* FindSideDialog::createButtons() {
    auto* buttons = new QDialogButtonBox(this);
    showPageButton_ = buttons->addButton(translated(ShowPageCaption), QDialogButtonBox::ActionRole);
    showPageButton_->setObjectName(QLatin1String(object_name::ShowPageButton));
    showPageButton_->setEnabled(false);
    QPushButton* closeButton =
        buttons->addButton(translated(CloseCaption), QDialogButtonBox::RejectRole);
    // Enter finds, Show page shows: Enter in the number box must not show the first triple's
    // page, which would leave the page the lesson was on. No button takes Enter of its own.
    for (QPushButton* button : {showPageButton_, closeButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    return buttons;
}

void FindSideDialog::connectControls(const QDialogButtonBox& buttons) {
    connect(sideBox_, &QLineEdit::textChanged, this, &FindSideDialog::onSideChanged);
    connect(withMultiples_, &QCheckBox::toggled, this, &FindSideDialog::onSideChanged);
    connect(measureChoice_, &QComboBox::currentIndexChanged, this, &FindSideDialog::onSideChanged);
    connect(matches_, &QTableWidget::itemSelectionChanged, this,
            [this] { showPageButton_->setEnabled(!matches_->selectedItems().isEmpty()); });
    connect(matches_, &QTableWidget::cellDoubleClicked, this, &FindSideDialog::onShowPage);
    // Enter in the box: to the triples found, to read them; Enter on one shows its page.
    connect(sideBox_, &QLineEdit::returnPressed, this, [this] {
        if (matches_->rowCount() > 0) {
            matches_->setFocus(Qt::OtherFocusReason);
        }
    });
    matches_->installEventFilter(this);
    connect(showPageButton_, &QPushButton::clicked, this, &FindSideDialog::onShowPage);
    connect(&buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The headings are added in the order of the cells in showMatches: the table's own columns, the
// multiple, the working. A column added to one must be added to the other.
void FindSideDialog::createMatchesTable() {
    matches_ = new QTableWidget(0, WorkingColumn + 1, this);
    matches_->setObjectName(QLatin1String(object_name::SideMatches));
    matches_->setAccessibleName(translated(SideMatchesName));
    QStringList headings;
    for (const std::string_view heading : ColumnHeadings) {
        headings.append(translatedCore(HeadingsContext, heading));
    }
    headings.append(translated(MultipleOfHeading));
    headings.append(translated(WorkingHeading));
    matches_->setHorizontalHeaderLabels(headings);
    matches_->setColumnHidden(MultipleColumn, true);
    matches_->verticalHeader()->hide();
    matches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: onShowPage takes the row of the first selected item as the row
    // chosen.
    matches_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matches_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys still move between rows.
    matches_->setTabKeyNavigation(false);
    // Each column as wide as its longest text ("3 × (21, 20, 29)", an angle), so that none is cut
    // or wrapped: fitted after each search (fitColumnsToTheirTexts).
    matches_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    matches_->setWordWrap(false);
}

// The font is set first because the column widths are measured in it, and they are fixed pixel
// widths that would not follow it by themselves.
void FindSideDialog::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
    fitColumnsToTheirTexts();
    adjustSize();
}

void FindSideDialog::onSideChanged() {
    matches_->setRowCount(0);
    const bool multiples = withMultiples_->isChecked();
    matches_->setColumnHidden(MultipleColumn, !multiples);
    const Measure measure =
        AllMeasures.at(static_cast<std::size_t>(measureChoice_->currentIndex()));
    const bool findsASide =
        measure == Measure::AnySide || measure == Measure::Hypotenuse || measure == Measure::Leg;
    setWindowTitle(translated(findsASide ? FindSideTitle : FindByMeasureTitle));
    const Expected<std::uint64_t> value = readMeasureValue(measure, sideBox_->text().toStdString());
    if (!value) {
        found_.clear();
        const QString hint = translated(SideRangeHint)
                                 .arg(translatedCore(MeasuresContext, measureWithArticle(measure)))
                                 .arg(qtText(largestValueText(measure)));
        showSummary(hint);
        return;
    }
    MeasureMatches found = triplesWithMeasure(measure, *value, multiples, ListedLimit);
    QStringList summary;
    for (const Phrase& line : summaryLines(measure, *value, multiples, found)) {
        summary.append(translatedPhrase(line));
    }
    if (found.notListed > 0) {
        summary.append(translated(FirstListedNote).arg(ListedLimit));
    }
    found_ = std::move(found.matches);
    showMatches();
    showSummary(summary.join(u'\n'));
    if (matches_->rowCount() > 0) {
        matches_->selectRow(0);
    }
    fitColumnsToTheirTexts();
    widenToShowEveryColumn();
}

void FindSideDialog::showSummary(const QString& summary) {
    summary_->setText(summary);
    // What was found is said as the number is typed, digit by digit.
    notice_->say(summary);
}

void FindSideDialog::showMatches() {
    matches_->setRowCount(static_cast<int>(found_.size()));
    for (int row = 0; row < matches_->rowCount(); ++row) {
        const MeasureMatch& match = found_[static_cast<std::size_t>(row)];
        const TripleRow& primitive = match.primitive;
        const std::uint64_t k = match.factor;
        const std::array<QString, WorkingColumn + 1> cells{
            QString::number(primitive.x),
            QString::number(primitive.y),
            QString::number(k * primitive.a),
            QString::number(k * primitive.b),
            QString::number(k * primitive.c),
            qtText(angleText(primitive)),
            k == 1 ? translated(PrimitiveMark)
                   : QStringLiteral("%1 \u00d7 (%2, %3, %4)")
                         .arg(k)
                         .arg(primitive.a)
                         .arg(primitive.b)
                         .arg(primitive.c),
            translatedPhrase(match.working)};
        for (int column = 0; column <= WorkingColumn; ++column) {
            matches_->setItem(row, column,
                              new QTableWidgetItem(cells[static_cast<std::size_t>(column)]));
        }
    }
}

void FindSideDialog::fitColumnsToTheirTexts() {
    // Qt's own fitting measures every cell, 40 ms for a thousand rows. A column's texts differ in
    // their digits alone or in their words too; digits are all as wide, so among the texts that
    // read alike but for their numbers, the longest is the widest, and only those are measured.
    QHeaderView* header = matches_->horizontalHeader();
    for (int column = 0; column < matches_->columnCount(); ++column) {
        if (matches_->isColumnHidden(column)) {
            // A hidden column adds nothing to the header's length. onSideChanged shows or hides
            // the multiple's column before it fits, so a column just shown is measured here.
            continue;
        }
        struct Longest {
            int row;
            qsizetype length;
        };
        // The key is the text with each run of digits turned into one #. "3 × (21, 20, 29)" and
        // "12 × (3, 4, 5)" share the form "# × (#, #, #)"; at 16 characters against 14, only the
        // first is measured.
        QHash<QString, Longest> longestOfEachForm;
        for (int row = 0; row < matches_->rowCount(); ++row) {
            const QString text = matches_->item(row, column)->text();
            QString form;
            for (const QChar character : text) {
                if (!character.isDigit()) {
                    form.append(character);
                } else if (form.isEmpty() || form.back() != u'#') {
                    form.append(u'#');
                }
            }
            const auto known = longestOfEachForm.constFind(form);
            if (known == longestOfEachForm.constEnd() || known->length < text.size()) {
                longestOfEachForm.insert(form, {row, text.size()});
            }
        }
        // Starting from the heading's own width keeps headings uncut and gives a table without
        // rows sensible columns.
        int width = header->sectionSizeHint(column);
        for (const Longest& longest : std::as_const(longestOfEachForm)) {
            // The grid's line is part of a column, as Qt counts it.
            width = std::max(
                width,
                matches_->sizeHintForIndex(matches_->model()->index(longest.row, column)).width() +
                    (matches_->showGrid() ? 1 : 0));
        }
        // std::clamp needs its upper limit to be no less than its lower one, which the inner max
        // ensures.
        header->resizeSection(column, std::clamp(width, header->minimumSectionSize(),
                                                 std::max(header->minimumSectionSize(),
                                                          header->maximumSectionSize())));
    }
}

void FindSideDialog::widenToShowEveryColumn() {
    // The shown columns, each as wide as its contents.
    const int columnsWidth = matches_->horizontalHeader()->length();
    // The width less the viewport's is what surrounds the columns. With a width of 560, a viewport
    // of 530, columns of 600 and a scroll bar of 15, wanted is 645.
    const int wanted = width() - matches_->viewport()->width() + columnsWidth +
                       matches_->verticalScrollBar()->sizeHint().width();
    // The dialog only grows here: a later search with narrower columns leaves its width alone.
    if (wanted > width()) {
        resizeWithinScreen(*this, QSize(wanted, height()));
    }
}

void FindSideDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time it opens, ready for a side to be typed over the last one.
    sideBox_->setFocus();
    sideBox_->selectAll();
}

bool FindSideDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == matches_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onShowPage();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindSideDialog::onShowPage() {
    const QList<QTableWidgetItem*> chosen = matches_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // A table row is used as an index into found_, which holds because the rows were filled in
    // that order and the table is not sorted. Sorting it would open the wrong page.
    const TripleRow& triple = found_.at(static_cast<std::size_t>(chosen.front()->row())).primitive;
    // The pair is the primitive's even for a multiple: 3 × (21, 20, 29) asks for the page of x =
    // 5, y = 2.
    emit pageRequested({triple.x, triple.y});
}

} // namespace velmora
