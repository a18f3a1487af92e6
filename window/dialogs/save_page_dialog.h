#pragma once

#include "presentation/handout.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QIODevice;

namespace velmora {

// Saves the page the last GO wrote, to hand out: as a one-page PDF (title, headings, the table as
// the window draws it) or as CSV for a spreadsheet. Any of the columns a, b, c and angle can be
// left blank, so that a teacher prints an exercise and, with the same choice off, its answers.
class SavePageDialog : public QDialog {
    Q_OBJECT

public:
    explicit SavePageDialog(QWidget* parent = nullptr);

    // Draws the dialog's text at percent of the main window's designed size, as the main window.
    void setZoom(int percent);
    // The page that "Save..." writes.
    void setHandout(Handout handout);

    [[nodiscard]] BlankColumns blankColumns() const;
    // Writes the page with the chosen columns blank to path: CSV for a name ending in .csv,
    // else PDF. False when the file cannot be written.
    [[nodiscard]] bool saveTo(const QString& path) const;

private slots:
    void onSave();

private:
    // Writes the page in the kind a file ending names (csv, else PDF) to an open device.
    [[nodiscard]] bool write(QIODevice& file, const QString& suffix) const;

    Handout handout_;
    // The boxes that leave a, b, c and angle blank, left to right.
    std::array<QCheckBox*, 4> blankBoxes_{};
    // PDF or CSV: the file dialog's first kind, and in a page (which has no file dialog) the
    // kind of the download.
    QComboBox* kindBox_ = nullptr;
};

} // namespace velmora
