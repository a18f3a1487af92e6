#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace velmora {

class MainWindow;

// Large buttons, in a row or, on a narrow page, in lines, for the window's actions that have no
// control of their own in it (they live in the table's menu and on keys): Previous page, Find side,
// Triangle, Plot, Save page, Copy page, zoom out and in, and About, each a finger's size, for a
// tablet or a phone. They take no keyboard focus, so the window's Tab order stays as it is, and
// each is enabled while its action is.
class FingerButtons : public QWidget {
    Q_OBJECT

public:
    FingerButtons(MainWindow& window, QWidget* parent);

    // Becomes a band width across, with the buttons in order in as few lines as it allows (a
    // phone's page needs several), each line in the middle.
    void arrangeWithin(int width);

private:
    QList<QPushButton*> buttons_;
};

} // namespace velmora
