#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

// Says a line to a screen reader at once, as a notification: a screen reader on the desktop's
// accessibility bus (Orca) speaks a notification as it shows, and keeps it among the ones it
// can read again, where it drops the name changes of labels and table cells and Qt 6.4 sends a
// description change without its text. One pixel in its window's corner that draws nothing and
// takes no input, so the window looks and works as before; shown anew for each line.
class ScreenReaderNotice : public QWidget {
    Q_OBJECT

public:
    explicit ScreenReaderNotice(QWidget* window);

    void say(const QString& line);
};

} // namespace velmora
