#pragma once

// The main window. Input flows from the boxes to the search and back to the screen:
//   GO     onGoClicked reads the X and Y boxes with readPair. A corrected pair goes back into the
//          boxes with the correction message and nothing runs; text that is not a number opens
//          the error box and changes nothing. Otherwise the message line shows "busy...", runPage
//          computes the page, the table shows its rows one by one, and the boxes get the pair
//          where the next page starts, so the next GO goes on from there.
//   reset  onResetClicked puts (2, 1) into the boxes and blanks the table.
//   Find side (Ctrl+F, or the table's menu) lists the triples with a given side; its "Show page"
//          puts the chosen pair into the boxes and presses GO.
// Typed keys pass isKeyAllowed before the boxes and buttons see them. The controls' object names
// are in window/object_names.h.

#include "search/generator_pair.h"

#include <QWidget>
#include <array>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class ClickableImage;
class FindSideDialog;
class ResultsTable;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

private slots:
    void onGoClicked();
    void onResetClicked();
    void onLogoClicked();
    void onCopyPage();
    void onFindSide();
    void showPageFrom(velmora::GeneratorPair first);

private:
    void createControls();
    void createTableMenu();
    void chainTabOrder();
    void installKeyFilter();

    void showPair(GeneratorPair pair);
    void showMessage(std::string_view text);
    // Repaints what was just set; clicks and keys wait until the page is done, so a second GO
    // cannot start a run inside this one.
    static void processPendingEventsOnce();

    // Children, owned by this window.
    ResultsTable* table_ = nullptr;
    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QLabel* messageLine_ = nullptr;
    ClickableImage* logo_ = nullptr;
    FindSideDialog* findSide_ = nullptr; // made when first asked for
};

} // namespace velmora
