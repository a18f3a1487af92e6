#pragma once

#include "search/family_tree.h"
#include "search/generator_pair.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class ScreenReaderNotice;
class TonePlayer;

class TreeView;

// The Tree window: a triple (a row of the table, or any pair typed into it) in the tree of all
// primitive triples, with its parent, children and grandchildren drawn; the path to it from
// (3, 4, 5) as letters, and the working of the move that made it, as a map of pairs and as a
// matrix times the parent's triple. Parent, a click on a node, or the drawing's keys move
// through the tree; Show page shows the triple's page in the main window.
class TreeWindow : public QWidget {
    Q_OBJECT

public:
    explicit TreeWindow(QWidget* parent = nullptr);

    void showPair(TreePair pair);
    void setZoom(int percent);

    [[nodiscard]] TreePair shownPair() const { return pair_; }
    [[nodiscard]] const TreeView* view() const { return view_; }
    // The tones a move is heard by, with their switch.
    [[nodiscard]] TonePlayer& tones() const { return *tones_; }

signals:
    // Show page: the page that starts with the shown triple.
    void pageRequested(velmora::GeneratorPair first);

private slots:
    void onShowTypedPair();
    void onShowTypedTriple();
    void onShowPage();
    void onCopy();

private:
    // The buttons under the drawing, made and connected.
    [[nodiscard]] QHBoxLayout* makeButtonRow();
    void moveTo(TreePair pair);
    // A line under the drawing, shown only while it says something.
    void showNote(const QString& note);

    TreePair pair_ = TreeRoot;

    // Children, owned by this window.
    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    QLineEdit* tripleBox_ = nullptr;
    QLabel* path_ = nullptr;
    QLabel* working_ = nullptr;
    QLabel* note_ = nullptr;
    TreeView* view_ = nullptr;
    QPushButton* parentButton_ = nullptr;
    // Says each move, the child chosen and each note to screen readers at once.
    ScreenReaderNotice* notice_ = nullptr;
    // The move's tone, its pitch falling with each level down.
    TonePlayer* tones_ = nullptr;
};

} // namespace velmora
