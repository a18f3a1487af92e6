#include "window/dialogs/save_page_dialog.h"

#include "documents/pdf_document.h"
#include "documents/worksheet_braille.h"
#include "documents/worksheet_document.h"
#include "presentation/sheet_code.h"
#include "storage/check_site.h"
#include "storage/whole_file.h"
#include "text/visible_text.h"
#include "translations/translated_text.h"
#include "web/link/page_link.h"
#include "window/common/error_box.h"
#include "window/common/platform_dialogs.h"
#include "window/common/qt_text.h"
#include "window/common/whole_number_box.h"
#include "window/common/window_layout.h"
#include "window/common/window_texts.h"
#include "window/dialogs/save_page_names.h"
#include "window/dialogs/save_page_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace velmora {

SavePageDialog::SavePageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(object_name::SavePageDialog));
    setWindowTitle(translated(SavePageTitle));
    QHBoxLayout* const blankLine = makeBlankLine();
    QHBoxLayout* const sheetLine = makeSheetLine();
    QHBoxLayout* const kindLine = makeKindLine();
    QHBoxLayout* const siteLine = makeSiteLine();
    QHBoxLayout* const setLine = makeSetLine();

    // The hint again once a version is taken.
    connect(version_, &QSpinBox::valueChanged, hint_,
            [this] { hint_->setText(translated(SavePageHint)); });
    sheetCode_ = new QLabel(this);
    sheetCode_->setObjectName(QLatin1String(object_name::SheetCodeLine));
    sheetCode_->setTextFormat(Qt::PlainText);
    sheetCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QCheckBox* box : blankBoxes_) {
        connect(box, &QCheckBox::toggled, this, &SavePageDialog::showSheetCode);
    }
    for (QCheckBox* box : {randomCells_, shuffleRows_}) {
        connect(box, &QCheckBox::toggled, this, &SavePageDialog::showSheetCode);
    }
    connect(version_, &QSpinBox::valueChanged, this, &SavePageDialog::showSheetCode);
    connect(rowCount_, &QComboBox::currentIndexChanged, this, &SavePageDialog::showSheetCode);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save =
        buttons->addButton(translated(SavePageButtonCaption), QDialogButtonBox::AcceptRole);
    save->setObjectName(QLatin1String(object_name::SavePageButton));
    save->setDefault(true);
    buttons->addButton(translated(CloseCaption), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &SavePageDialog::onSave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(blankLine);
    layout->addLayout(sheetLine);
    layout->addLayout(setLine);
    layout->addLayout(kindLine);
    if (siteLine != nullptr) {
        layout->addLayout(siteLine);
    }
    layout->addWidget(sheetCode_);
    layout->addWidget(hint_);
    layout->addWidget(buttons);
    setZoom(100);
}

// Leave blank: x, y, a, b, c, angle.
QHBoxLayout* SavePageDialog::makeBlankLine() {
    auto* blankLine = new QHBoxLayout;
    blankLine->addWidget(new QLabel(translated(LeaveBlankCaption), this));
    // One index serves the boxes, their captions, their object names and BlankableColumns, so all
    // four must keep the same order: a, b, c, angle.
    for (std::size_t box = 0; box < blankBoxes_.size(); ++box) {
        blankBoxes_[box] = new QCheckBox(translated(BlankColumnCaptions[box]), this);
        blankBoxes_[box]->setObjectName(QLatin1String(object_name::BlankColumnBoxes[box]));
        // Heard with the line's caption ("Leave blank: a"): a column's name alone says nothing.
        blankBoxes_[box]->setAccessibleName(QStringLiteral("%1 %2").arg(
            translated(LeaveBlankCaption), withoutMnemonics(blankBoxes_[box]->text())));
        blankLine->addWidget(blankBoxes_[box]);
    }
    blankLine->addStretch();
    return blankLine;
}

// At random, shuffle rows, the rows, and the version.
QHBoxLayout* SavePageDialog::makeSheetLine() {
    auto* sheetLine = new QHBoxLayout;
    randomCells_ = new QCheckBox(translated(RandomCellsCaption), this);
    randomCells_->setObjectName(QLatin1String(object_name::RandomCellsBox));
    shuffleRows_ = new QCheckBox(translated(ShuffleRowsCaption), this);
    shuffleRows_->setObjectName(QLatin1String(object_name::ShuffleRowsBox));
    auto* versionCaption = new QLabel(translated(VersionCaption), this);
    hint_ = new QLabel(translated(SavePageHint), this);
    hint_->setWordWrap(true);
    hint_->setObjectName(QLatin1String(object_name::SavePageHint));
    version_ = WholeNumberBox::versionBox(
        this, [this](const QString& refused) { hint_->setText(refused); });
    version_->setObjectName(QLatin1String(object_name::VersionBox));
    versionCaption->setBuddy(version_);
    auto* rowCountCaption = new QLabel(translated(RowCountCaption), this);
    rowCount_ = new QComboBox(this);
    rowCount_->setObjectName(QLatin1String(object_name::RowCountChoice));
    for (const std::size_t count : OfferedRowCounts) {
        rowCount_->addItem(QString::number(count), QVariant::fromValue(count));
    }
    rowCount_->setCurrentIndex(rowCount_->count() - 1);
    rowCountCaption->setBuddy(rowCount_);
    sheetLine->addWidget(randomCells_);
    sheetLine->addWidget(shuffleRows_);
    sheetLine->addStretch();
    sheetLine->addWidget(rowCountCaption);
    sheetLine->addWidget(rowCount_);
    sheetLine->addWidget(versionCaption);
    sheetLine->addWidget(version_);
    return sheetLine;
}

// PDF, CSV, a web page or braille.
QHBoxLayout* SavePageDialog::makeKindLine() {
    auto* kindLine = new QHBoxLayout;
    auto* kindCaption = new QLabel(translated(SaveKindCaption), this);
    kindBox_ = new QComboBox(this);
    kindBox_->setObjectName(QLatin1String(object_name::SavePageKind));
    kindBox_->addItem(translated(PdfDocumentFilter), QStringLiteral("pdf"));
    kindBox_->addItem(translated(CsvFilter), QStringLiteral("csv"));
    // The page with its answers, as the sheet orders it, for the teacher's spreadsheet.
    kindBox_->addItem(translated(AnswersCsvFilter), QStringLiteral("csv"));
    kindBox_->setItemData(AnswersKind, true, AnswersRole);
    // The sheets in large print, and their answers apart.
    kindBox_->addItem(translated(LargePrintFilter), QStringLiteral("pdf"));
    kindBox_->setItemData(kindBox_->count() - 1, true, LargePrintRole);
    kindBox_->addItem(translated(AnswersLargePrintFilter), QStringLiteral("pdf"));
    kindBox_->setItemData(kindBox_->count() - 1, true, LargePrintRole);
    kindBox_->setItemData(kindBox_->count() - 1, true, AnswersRole);
    // The sheets as one web page, for a screen reader, a braille display or large print, and
    // their answers apart.
    kindBox_->addItem(translated(HtmlFilter), QStringLiteral("html"));
    kindBox_->addItem(translated(AnswersHtmlFilter), QStringLiteral("html"));
    kindBox_->setItemData(kindBox_->count() - 1, true, AnswersRole);
    // In braille, and its answers apart, where the language has braille here.
    if (brailleWritten()) {
        kindBox_->addItem(translated(BrailleFilter), QStringLiteral("brf"));
        kindBox_->addItem(translated(AnswersBrailleFilter), QStringLiteral("brf"));
        kindBox_->setItemData(kindBox_->count() - 1, true, AnswersRole);
    }
    kindCaption->setBuddy(kindBox_);
    kindLine->addWidget(kindCaption);
    kindLine->addWidget(kindBox_);
    kindLine->addStretch();
    return kindLine;
}

// The school's web page for the QR code, on a desktop: kept for the next start.
QHBoxLayout* SavePageDialog::makeSiteLine() {
    if (runningPageAddress()) {
        return nullptr;
    }
    auto* siteLine = new QHBoxLayout;
    auto* siteCaption = new QLabel(translated(CheckSiteCaption), this);
    checkSite_ = new QLineEdit(check_site::kept(), this);
    checkSite_->setObjectName(QLatin1String(object_name::CheckSiteBox));
    checkSite_->setPlaceholderText(QStringLiteral("https://"));
    checkSite_->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    siteCaption->setBuddy(checkSite_);
    siteLine->addWidget(siteCaption);
    siteLine->addWidget(checkSite_, 1);
    return siteLine;
}

// A class set: how many versions, and the order of their pages. Versions differ only where a
// version draws something: at random or shuffled.
QHBoxLayout* SavePageDialog::makeSetLine() {
    auto* setLine = new QHBoxLayout;
    auto* setCaption = new QLabel(translated(ClassSetCaption), this);
    classSet_ = new WholeNumberBox(this, [this](const QString& held) {
        hint_->setText(
            translated(ClassSetRefused).arg(held).arg(LargestClassSet).arg(classSet_->value()));
    });
    classSet_->setObjectName(QLatin1String(object_name::ClassSetBox));
    classSet_->setRange(1, static_cast<int>(LargestClassSet));
    setCaption->setBuddy(classSet_);
    auto* orderCaption = new QLabel(translated(SetOrderCaption), this);
    setOrder_ = new QComboBox(this);
    setOrder_->setObjectName(QLatin1String(object_name::SetOrderChoice));
    for (const SavePageText choice : SetOrderChoices) {
        setOrder_->addItem(translated(choice));
    }
    orderCaption->setBuddy(setOrder_);
    setLine->addWidget(setCaption);
    setLine->addWidget(classSet_);
    setLine->addWidget(orderCaption);
    setLine->addWidget(setOrder_);
    setLine->addStretch();
    const auto followDraws = [this] {
        const bool drawn = randomCells_->isChecked() || shuffleRows_->isChecked();
        classSet_->setEnabled(drawn);
        setOrder_->setEnabled(drawn);
    };
    connect(randomCells_, &QCheckBox::toggled, this, followDraws);
    connect(shuffleRows_, &QCheckBox::toggled, this, followDraws);
    followDraws();
    return setLine;
}

void SavePageDialog::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
}

void SavePageDialog::setHandout(Handout handout) {
    handout_ = std::move(handout);
    showSheetCode();
}

WorksheetOptions SavePageDialog::worksheetOptions() const {
    BlankColumns blank;
    for (std::size_t column = 0; column < blankBoxes_.size(); ++column) {
        blank.set(column, blankBoxes_[column]->isChecked());
    }
    return {blank, randomCells_->isChecked(), shuffleRows_->isChecked(),
            static_cast<std::uint32_t>(version_->value()),
            rowCount_->currentData().value<std::size_t>()};
}

QString SavePageDialog::sheetCodeLine() const {
    return sheetCode_->text();
}

void SavePageDialog::showSheetCode() {
    const std::optional<std::string> code = sheetCode(handout_.first, worksheetOptions());
    sheetCode_->setText(code ? translatedCore(WorksheetContext, SheetCodePattern).arg(qtText(*code))
                             : QString());
}

std::string SavePageDialog::checkSite() const {
    const std::optional<QString> site =
        checkSite_ != nullptr ? check_site::addressFrom(checkSite_->text()) : runningPageAddress();
    return site ? site->toStdString() : std::string();
}

std::size_t SavePageDialog::setSize() const {
    return classSet_->isEnabled() ? static_cast<std::size_t>(classSet_->value()) : 1;
}

std::vector<Worksheet> SavePageDialog::sheets() const {
    std::vector<Worksheet> made;
    for (const WorksheetOptions& options : classSet(worksheetOptions(), setSize())) {
        made.push_back(makeWorksheet(handout_, options));
    }
    return made;
}

bool SavePageDialog::siteIsAnAddress() const {
    if (checkSite_ == nullptr || checkSite_->text().trimmed().isEmpty() ||
        check_site::addressFrom(checkSite_->text())) {
        return true;
    }
    hint_->setText(
        translated(CheckSiteRefused).arg(qtText(visibleText(checkSite_->text().toStdString()))));
    return false;
}

bool SavePageDialog::answersChosen() const {
    return kindBox_->currentData(AnswersRole).toBool();
}

bool SavePageDialog::saveTo(const QString& path) const {
    if (!siteIsAnAddress()) {
        return false;
    }
    return writeWholeFile(path,
                          [&](QIODevice& file) { return write(file, QFileInfo(path).suffix()); })
        .written;
}

bool SavePageDialog::write(QIODevice& file, const QString& suffix) const {
    WorksheetFile kind = worksheetFileFor(QStringLiteral("file.%1").arg(suffix).toStdString());
    if (kind == WorksheetFile::Pdf && kindBox_->currentData(LargePrintRole).toBool()) {
        kind = answersChosen() ? WorksheetFile::LargePrintAnswers : WorksheetFile::LargePrint;
    } else if (answersChosen()) {
        kind = kind == WorksheetFile::Html      ? WorksheetFile::HtmlAnswers
               : kind == WorksheetFile::Braille ? WorksheetFile::BrailleAnswers
                                                : WorksheetFile::CsvAnswers;
    }
    return writeWorksheetFile(file, kind, sheets(), paperSizeFor(QLocale::system()), checkSite(),
                              setOrder_->currentIndex() == 0 ? SetOrder::EachWithItsAnswers
                                                             : SetOrder::SheetsThenAnswers);
}

void SavePageDialog::onSave() {
    if (!siteIsAnAddress()) {
        checkSite_->setFocus();
        return;
    }
    // An exercise and its answers side by side in a folder, told apart by their names.
    const QString suffix = kindBox_->currentData().toString();
    const std::optional<std::string> code = sheetCode(handout_.first, worksheetOptions());
    const std::size_t count = setSize();
    const QString named =
        code ? qtText(*code) : QStringLiteral("%1-%2").arg(handout_.first.x).arg(handout_.first.y);
    // A class set by its first sheet's code and its size; answers apart from the sheets.
    const QString set = count > 1 && suffix != QLatin1String("csv")
                            ? QStringLiteral("-set-of-%1").arg(count)
                            : QString();
    const QString answers = answersChosen() ? QStringLiteral("-answers") : QString();
    const QString large =
        kindBox_->currentData(LargePrintRole).toBool() ? QStringLiteral("-large") : QString();
    const QString suggested =
        QStringLiteral("triples-%1%2%3%4.%5").arg(named, set, large, answers, suffix);
    std::vector<FileKind> kinds;
    for (int kind = 0; kind < kindBox_->count(); ++kind) {
        kinds.push_back({kindBox_->itemText(kind), kindBox_->itemData(kind).toString()});
    }
    // The chosen kind first: the file dialog's filter and the ending a bare name gets.
    std::rotate(kinds.begin(), kinds.begin() + kindBox_->currentIndex(), kinds.end());
    const bool saved = saveFileAs(
        this, translated(SavePageTitle), suggested, kinds,
        [this](QIODevice& file, const QString& kind) { return write(file, kind); },
        translated(SavePageFailed));
    if (saved) {
        if (checkSite_ != nullptr) {
            // Offered again at the next start; a sheet is saved whether or not it can be kept.
            check_site::keep(check_site::addressFrom(checkSite_->text()).value_or(QString()));
        }
        accept();
    }
}

} // namespace velmora
