#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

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
    // Shows row, a child of it, at the bottom of the page, the window in the middle of the rest.
    void setButtonRow(QWidget& row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    void returnKeyboardFrom(const QWidget& closed);
    // True when the event is to go no further.
    bool openMenuOnRightClick(QObject* watched, QEvent* event);

    QWidget* window_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    bool painted_ = false;                 // the window has painted once
    QPointer<QWidget> rightPressedWidget_; // a right-click's control, until it has its menu
};

} // namespace velmora
