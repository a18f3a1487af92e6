#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

class QTouchEvent;

namespace velmora {

class FingerButtons;
class FingerGestures;
class MainWindow;

// The page around the main window in a web page: it fills the page (the browser's tab is the
// window, so the main window has no title bar of its own) and keeps the main window, its child,
// in the middle. A page smaller than the window (a phone) shows it at the zoom that fits the
// page; when the window is larger than the page, a finger dragged over the page, the table or a
// label, or the mouse's wheel, moves it to show any part; two fingers pinch it larger or smaller
// about their middle; a tap beside the About box closes it. The page also gives what a desktop's
// window system does and the page's does not: the keyboard comes back to the window when a box
// or dialog in front of it closes, and a right-click opens a control's menu.
class PageBackdrop : public QWidget {
    Q_OBJECT

public:
    explicit PageBackdrop(QWidget* parent = nullptr);

    // Shows the page with window, a child of it, in the middle, at chosenZoom or, when the
    // page's width is too small for that, at the zoom that fits it.
    void showAround(MainWindow& window, int chosenZoom);
    // Shows row, a child of it, at the bottom of the page (in as many lines as the page's width
    // needs), the window in the middle of the rest: the page's contents rectangle.
    void setButtonRow(FingerButtons& row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QRect roomForWindow() const;
    void fitWindowToWidth();
    void placeWindow();
    void placeButtonRow();
    // The window grew or shrank with its zoom: the part of it under the fingers of a pinch (or
    // else the part in the middle of the room) stays where it is.
    void keepInPlaceAfterZoom(QSize before);
    void followFingers();
    void readFingers(const QTouchEvent& event);
    [[nodiscard]] bool fingerMayDragAt(QPointF position) const;
    void returnKeyboardFrom(const QWidget& closed);
    // True when the event is to go no further.
    bool openMenuOnRightClick(QObject* watched, QEvent* event);

    MainWindow* window_ = nullptr;
    FingerButtons* buttonRow_ = nullptr;
    int chosenZoom_ = 100;
    int fittedWidth_ = -1; // the page's width the zoom was last fitted to
    QPoint windowOffset_;  // the window's corner in the room, where it overflows
    FingerGestures* fingers_ = nullptr;
    bool fingerMayDrag_ = false; // the touch began where a drag moves the window
    bool pinching_ = false;
    int pinchStartZoom_ = 100;
    QPointF pinchMiddle_;
    bool painted_ = false;                 // the window has painted once
    QPointer<QWidget> rightPressedWidget_; // a right-click's control, until it has its menu
};

} // namespace velmora
