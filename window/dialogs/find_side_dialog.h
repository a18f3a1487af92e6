#pragma once

#include "search/generator_pair.h"
#include "search/measure_search.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora {

class ScreenReaderNotice;

// Finds the primitive triples with a measure (any side, the hypotenuse, a leg, the perimeter, the
// area or the inradius) of the number typed, as the user types it, and lists them with the
// results table's six columns and a line of working that says why; "with multiples" lists every
// multiple k × (a, b, c) of a primitive triple with that measure too, with the primitive triple it
// is a multiple of. "Show page" (or Enter, or a double click on a triple) asks for the page that
// starts with the chosen (primitive) triple.
class FindSideDialog : public QDialog {
    Q_OBJECT

public:
    explicit FindSideDialog(QWidget* parent = nullptr);

    // Draws the dialog's text at percent of the main window's designed size, as the main window.
    void setZoom(int percent);

signals:
    void pageRequested(velmora::GeneratorPair first);

protected:
    void showEvent(QShowEvent* event) override;
    // Enter on a triple found shows its page (no button takes Enter: in the box it finds).
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onSideChanged();
    void onShowPage();

private:
    // The list of triples found: the table's columns, and the multiple's when they are listed.
    // Show page and Close, neither taking Enter.
    QDialogButtonBox* createButtons();
    void connectControls(const QDialogButtonBox& buttons);
    void createMatchesTable();
    // One row for each triple found, its multiple named in the last column.
    void showMatches();
    // The summary shown under the list, and said to screen readers as it changes.
    void showSummary(const QString& summary);
    // Makes each shown column as wide as its widest text, or its heading.
    void fitColumnsToTheirTexts();
    // Grows the dialog, within the screen, until every shown column has the room its text needs.
    void widenToShowEveryColumn();

    QComboBox* measureChoice_ = nullptr;
    QLineEdit* sideBox_ = nullptr;
    QCheckBox* withMultiples_ = nullptr;
    QTableWidget* matches_ = nullptr;
    QLabel* summary_ = nullptr;
    ScreenReaderNotice* notice_ = nullptr;
    QPushButton* showPageButton_ = nullptr;
    // What the list shows, one row a triple (k = 1 for a primitive one): "Show page" asks for the
    // chosen one's primitive pair.
    std::vector<MeasureMatch> found_;
};

} // namespace velmora
