#pragma once

#include "presentation/handout.h"
#include "presentation/worksheet.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QIODevice;
class QLabel;
class QSpinBox;

namespace velmora {

// Saves the page the last GO wrote, to hand out: as a worksheet in PDF (a line for name, class
// and date, instructions, formulas, the table with rows to write in; its answers on a second
// page) or as CSV for a spreadsheet. The cells left blank are the columns ticked (a, b, c,
// angle), or one or two a row at random; the rows may be shuffled. Both are drawn from a version
// number printed on the sheet, which makes the same sheet again.
class SavePageDialog : public QDialog {
    Q_OBJECT

public:
    explicit SavePageDialog(QWidget* parent = nullptr);

    // Draws the dialog's text at percent of the main window's designed size, as the main window.
    void setZoom(int percent);
    // The page that "Save..." writes.
    void setHandout(Handout handout);

    [[nodiscard]] BlankColumns blankColumns() const;
    // How the sheet is made: the boxes' choices and the version.
    [[nodiscard]] WorksheetOptions worksheetOptions() const;
    // Writes the page with the chosen columns blank to path: CSV for a name ending in .csv,
    // else PDF. False when the file cannot be written.
    [[nodiscard]] bool saveTo(const QString& path) const;

private slots:
    void onSave();

private:
    // The dialog's lines of choices, made and connected.
    [[nodiscard]] QHBoxLayout* makeBlankLine();
    [[nodiscard]] QHBoxLayout* makeSheetLine();
    [[nodiscard]] QHBoxLayout* makeKindLine();
    // Writes the page in the kind a file ending names (csv, else PDF) to an open device.
    [[nodiscard]] bool write(QIODevice& file, const QString& suffix) const;

    Handout handout_;
    // The boxes that leave a, b, c and angle blank, left to right.
    std::array<QCheckBox*, 4> blankBoxes_{};
    // PDF or CSV: the file dialog's first kind, and in a page (which has no file dialog) the
    // kind of the download.
    QComboBox* kindBox_ = nullptr;
    QCheckBox* randomCells_ = nullptr;
    QCheckBox* shuffleRows_ = nullptr;
    QSpinBox* version_ = nullptr;
    // What to do, or why a version typed was refused.
    QLabel* hint_ = nullptr;
};

} // namespace velmora
