#pragma once

// Where the program's windows differ between a desktop and a web page (Qt for WebAssembly): the
// one place that knows. A page has no title bars of its own, cannot wait in a nested event loop
// for a box to close, and has only the faces it carries.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QMessageBox;

namespace velmora {

// Makes the faces the window's layout was drawn for (Arial and Courier New, as their metric
// twins Liberation Sans and Mono) available where the system does not have them: in a page,
// which has only the faces it carries. Call before setUpApplication. Nothing on a desktop.
void addCarriedFonts();

// Shows the main window on a desktop, as a window of its own.
void showMainWindow(QWidget& window);

// The page around the main window in a web page: it fills the page (the browser's tab is the
// window, so the main window has no title bar of its own) and keeps the main window, its child,
// centred, whatever size either takes. It also gives the page what a desktop's window system
// does and the page's does not: the keyboard comes back to the window when a box or dialog in
// front of it closes, and a right-click opens a control's menu.
class PageBackdrop : public QWidget {
    Q_OBJECT

public:
    explicit PageBackdrop(QWidget* parent = nullptr);

    // Shows the page with window, a child of it, in the middle.
    void showAround(QWidget& window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    void returnKeyboardFrom(const QWidget& closed);
    // True when the event is to go no further.
    bool openMenuOnRightClick(QObject* watched, QEvent* event);

    QWidget* window_ = nullptr;
    bool painted_ = false;                 // the window has painted once
    QPointer<QWidget> rightPressedWidget_; // a right-click's control, until it has its menu
};

// Shows a message box and, on a desktop, waits until it is closed; a page cannot wait, so there
// it is shown (modal to its parent) and deletes itself when closed.
void showMessageBox(std::unique_ptr<QMessageBox> box);

// A kind of file the user may save: its file dialog filter, "PNG picture (*.png)", and ending.
struct FileKind {
    QString filter;
    QString suffix;
};

// Saves a file the user asked for: on a desktop where the file dialog says (a name typed
// without an ending gets the chosen kind's, and replacing a file is asked about first), starting
// in the folder the last file was saved to, and in a page, which has no folders to choose from,
// as a download under suggestedName (whose ending picks the kind). write(device, suffix) writes
// the content of a kind; when it fails, the error box says failedText, %1 being the file, and on
// the next line why. True once written; false when the user cancelled or it failed.
bool saveFileAs(QWidget* parent, const QString& title, const QString& suggestedName,
                const std::vector<FileKind>& kinds,
                const std::function<bool(QIODevice&, const QString& suffix)>& write,
                const QString& failedText);

} // namespace velmora
