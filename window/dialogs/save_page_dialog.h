#pragma once

#include "presentation/handout.h"
#include "presentation/worksheet.h"

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QIODevice;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velmora {

// Saves the page the last GO wrote, to hand out: as a worksheet in PDF (a line for name, class
// and date, instructions, formulas, the table with rows to write in; its answers on a second
// page) or as CSV for a spreadsheet. The cells left blank are the columns ticked (x, y, a, b, c,
// angle), or one or two a row drawn at random from them; the rows may be shuffled, and fewer than
// a page. All is drawn from a version number and said in the sheet's code, which the dialog
// shows as it changes and the sheet prints: it makes the same sheet again, and Check yourself
// shows it.
class SavePageDialog : public QDialog {
    Q_OBJECT

public:
    explicit SavePageDialog(QWidget* parent = nullptr);

    // Draws the dialog's text at percent of the main window's designed size, as the main window.
    void setZoom(int percent);
    // The page that "Save..." writes.
    void setHandout(Handout handout);

    // How the sheet is made: the boxes' choices, the version and the rows.
    [[nodiscard]] WorksheetOptions worksheetOptions() const;
    // "sheet code 13-4-9592-AC", or nothing while no cell is left blank.
    [[nodiscard]] QString sheetCodeLine() const;
    // The address a sheet's QR code leads to, before "?check=" and its code: in a web page its
    // own, on a desktop the one typed; empty without one.
    [[nodiscard]] std::string checkSite() const;
    // How many versions the PDF holds: the class set's, where versions differ, else one.
    [[nodiscard]] std::size_t setSize() const;
    // The sheets a PDF holds: one, or a class set of versions.
    [[nodiscard]] std::vector<Worksheet> sheets() const;
    // Writes the page with the chosen columns blank to path: CSV for a name ending in .csv,
    // else PDF. False when the file cannot be written, or the address typed is not one.
    [[nodiscard]] bool saveTo(const QString& path) const;

private slots:
    void onSave();

private:
    // The dialog's lines of choices, made and connected.
    [[nodiscard]] QHBoxLayout* makeBlankLine();
    [[nodiscard]] QHBoxLayout* makeSheetLine();
    [[nodiscard]] QHBoxLayout* makeKindLine();
    [[nodiscard]] QHBoxLayout* makeSiteLine();
    [[nodiscard]] QHBoxLayout* makeSetLine();
    // Whether the address typed is one (or none is typed); when not, the hint says so.
    [[nodiscard]] bool siteIsAnAddress() const;
    // Shows the code of the sheet the choices make.
    void showSheetCode();
    // Writes the page in the kind a file ending names (csv, else PDF) to an open device: for csv
    // the sheet, or its answers when they are the kind chosen.
    [[nodiscard]] bool write(QIODevice& file, const QString& suffix) const;
    [[nodiscard]] bool answersChosen() const;

    // The kind box's third kind, the answers as CSV, marked in its item's data.
    static constexpr int AnswersKind = 2;
    static constexpr int AnswersRole = Qt::UserRole + 1;
    // Marks the large-print kinds, PDF as the sheet's own.
    static constexpr int LargePrintRole = Qt::UserRole + 2;

    Handout handout_;
    // The boxes that leave x, y, a, b, c and angle blank, left to right as the table's columns.
    std::array<QCheckBox*, ColumnCount> blankBoxes_{};
    // PDF, CSV or the answers as CSV: the file dialog's first kind, and in a page (which has no
    // file dialog) the kind of the download.
    QComboBox* kindBox_ = nullptr;
    QCheckBox* randomCells_ = nullptr;
    QCheckBox* shuffleRows_ = nullptr;
    QSpinBox* version_ = nullptr;
    QComboBox* rowCount_ = nullptr;
    QLabel* sheetCode_ = nullptr;
    QSpinBox* classSet_ = nullptr;
    QComboBox* setOrder_ = nullptr;
    // On a desktop, the school's web page for the QR code; none in a page, which knows its own.
    QLineEdit* checkSite_ = nullptr;
    // What to do, or why a version typed was refused.
    QLabel* hint_ = nullptr;
};

} // namespace velmora
