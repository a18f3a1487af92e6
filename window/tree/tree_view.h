#pragma once

#include "presentation/tree_layout.h"

#include <QRectF>
#include <QWidget>
#include <vector>

namespace velmora {

// The drawing of the Tree window: the shown triple in a marked box, its parent above, its
// children and grandchildren below, each with its pair and triple, joined by lines named with
// their move. A click on a node asks to show it; keys: Up the parent, Left and Right choose a
// child, Down, Enter or Space show the chosen child, A, B and C show that child.
class TreeView : public QWidget {
    Q_OBJECT

public:
    explicit TreeView(QWidget* parent = nullptr);

    void showPair(TreePair pair);
    // The child that Down or Enter shows, marked in the drawing.
    [[nodiscard]] TreeMove chosenMove() const { return chosenMove_; }
    // What a move says to screen readers: the shown triple and the parent it came from by its
    // move; and the child Left or Right chose.
    [[nodiscard]] QString shownSentences() const;
    [[nodiscard]] QString chosenChildSentence() const;
    // The drawing's picture at its size, for copying.
    [[nodiscard]] QImage picture() const;

    // Where each node is drawn at the view's size, in the order of places().
    [[nodiscard]] std::vector<QRectF> nodeBoxes() const;
    [[nodiscard]] const std::vector<TreeNodePlace>& places() const { return places_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void pairRequested(velmora::TreePair pair);
    // Left or Right chose another child.
    void childChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintInto(QPainter& painter) const;
    // The lines from each node to its children, named with their moves; the nodes' boxes.
    void paintMoves(QPainter& painter, const std::vector<QRectF>& boxes) const;
    void paintNodes(QPainter& painter, const std::vector<QRectF>& boxes) const;
    void describeForScreenReaders();

    TreePair shown_ = TreeRoot;
    std::vector<TreeNodePlace> places_;
    TreeMove chosenMove_ = TreeMove::A;
};

} // namespace velmora
