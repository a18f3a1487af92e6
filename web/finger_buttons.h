#pragma once

#include <QWidget>

namespace velmora {

class MainWindow;

// A row of large buttons for the window's actions that have no control of their own in it (they
// live in the table's menu and on keys): Previous page, Find side, Triangle, Plot, Save page,
// Copy page, zoom out and in, and About, each a finger's size, for a tablet or a phone. They
// take no keyboard focus, so the window's Tab order stays as it is, and each is enabled while
// its action is.
class FingerButtons : public QWidget {
    Q_OBJECT

public:
    FingerButtons(MainWindow& window, QWidget* parent);
};

} // namespace velmora
