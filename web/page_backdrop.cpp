#include "web/page_backdrop.h"

#include "presentation/zoom.h"
#include "web/finger_buttons.h"
#include "window/common/finger_gestures.h"
#include "window/common/high_contrast.h"
#include "window/common/object_names.h"
#include "window/common/window_layout.h"
#include "window/dialogs/about_names.h"
#include "window/main/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <emscripten.h>
#include <utility>

namespace velmora {

namespace {

// Tells the page, as the performance mark "velmora-first-paint", when the window's first picture
// has reached the screen: the browser composes it in the animation frame after the one that
// painted it.
void markFirstPaintInPage() {
    EM_ASM({
        requestAnimationFrame(function() {
            requestAnimationFrame(function() { performance.mark("velmora-first-paint"); });
        });
    });
}

// Where a window of length lies along one side of a room: in the middle when it fits, else at
// offset from the room's start, as far as it may go with no gap at either end.
int placedAlong(int roomStart, int roomLength, int length, int offset) {
    if (length <= roomLength) {
        return roomStart + (roomLength - length) / 2;
    }
    return roomStart + std::clamp(offset, roomLength - length, 0);
}

bool isTouch(const QEvent& event) {
    return event.type() == QEvent::TouchBegin || event.type() == QEvent::TouchUpdate ||
           event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel;
}

} // namespace

PageBackdrop::PageBackdrop(QWidget* parent) : QWidget(parent) {
    // The page's grey around the window; in high contrast, the window's black, which the window
    // then takes as its face too.
    setAutoFillBackground(true);
    if (!inHighContrast()) {
        QPalette around = palette();
        around.setColor(QPalette::Window, QColor(0xe8, 0xe8, 0xe8));
        setPalette(around);
    }
    followFingers();
}

void PageBackdrop::showAround(MainWindow& window, int chosenZoom) {
    window_ = &window;
    chosenZoom_ = chosenZoom;
    connect(&window, &MainWindow::zoomChosen, this, [this](int percent) { chosenZoom_ = percent; });
    // A child draws no background of its own unless asked: the window's, as on a desktop.
    window.setAutoFillBackground(true);
    // Every object's events, the window's among them, each once.
    QApplication::instance()->installEventFilter(this);
    window.show();
    showFullScreen();
    fitWindowToWidth();
    placeWindow();
}

QRect PageBackdrop::roomForWindow() const {
    return contentsRect();
}

void PageBackdrop::fitWindowToWidth() {
    if (window_ == nullptr) {
        return;
    }
    fittedWidth_ = width();
    const QRect room = roomForWindow();
    window_->showAtZoom(std::min(
        chosenZoom_, zoom::filling(layout::ClientZoomSize, {room.width(), room.height()})));
}

void PageBackdrop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtonRow();
    // A phone turned, or a browser's window made narrower or wider; an on-screen keyboard
    // coming up changes only the height, and leaves the zoom as it is.
    if (width() != fittedWidth_) {
        fitWindowToWidth();
    }
    placeWindow();
}

void PageBackdrop::wheelEvent(QWheelEvent* event) {
    // A window larger than the page moves under the wheel, as a page scrolls.
    const QPoint pixels = event->pixelDelta();
    constexpr int PixelsPerNotch = 40;
    const QPoint moved = !pixels.isNull() ? pixels : event->angleDelta() * PixelsPerNotch / 120;
    windowOffset_ += moved;
    placeWindow();
    event->accept();
}

void PageBackdrop::followFingers() {
    fingers_ = new FingerGestures(this);
    connect(fingers_, &FingerGestures::dragged, this, [this](QPointF delta) {
        if (fingerMayDrag_) {
            windowOffset_ += delta.toPoint();
            placeWindow();
        }
    });
    connect(fingers_, &FingerGestures::pinchStarted, this, [this](QPointF middle) {
        pinching_ = true;
        pinchMiddle_ = middle;
        pinchStartZoom_ = window_ != nullptr ? window_->zoom() : zoom::ActualSize;
    });
    connect(fingers_, &FingerGestures::pinched, this, [this](qreal scale, QPointF middle) {
        // The fingers' middle carries the window along, as it zooms about it.
        windowOffset_ += (middle - pinchMiddle_).toPoint();
        pinchMiddle_ = middle;
        placeWindow();
        if (window_ != nullptr) {
            window_->chooseZoom(zoom::pinched(pinchStartZoom_, 1.0, scale));
        }
    });
    connect(fingers_, &FingerGestures::pinchFinished, this, [this] { pinching_ = false; });
}

void PageBackdrop::readFingers(const QTouchEvent& event) {
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
        fingerMayDrag_ = fingerMayDragAt(event.points().front().position());
    }
    // A tap beside the About box closes it, as a tablet's boxes close.
    if (event.type() == QEvent::TouchBegin && window_ != nullptr) {
        auto* about = window_->findChild<QWidget*>(QLatin1String(object_name::AboutDialog));
        if (about != nullptr && about->isVisible()) {
            about->close();
        }
    }
    fingers_->read(event);
}

bool PageBackdrop::fingerMayDragAt(QPointF position) const {
    // A finger that comes down on a box, a button or the logo works it.
    const QWidget* under = childAt(position.toPoint());
    return under == nullptr || (qobject_cast<const QLineEdit*>(under) == nullptr &&
                                qobject_cast<const QAbstractButton*>(under) == nullptr &&
                                under->objectName() != QLatin1String(object_name::Logo));
}

void PageBackdrop::keepInPlaceAfterZoom(QSize before) {
    if (window_ == nullptr || before.isEmpty()) {
        return;
    }
    const QRect room = roomForWindow();
    const QPointF anchor = pinching_ ? pinchMiddle_ : QPointF(room.center());
    const QPointF corner = window_->pos();
    const QPointF scale(qreal(window_->width()) / before.width(),
                        qreal(window_->height()) / before.height());
    const QPointF fromAnchor = anchor - corner;
    const QPointF newCorner =
        anchor - QPointF(fromAnchor.x() * scale.x(), fromAnchor.y() * scale.y());
    windowOffset_ = newCorner.toPoint() - room.topLeft();
}

bool PageBackdrop::eventFilter(QObject* watched, QEvent* event) {
    // Touches reach the page's window first, whichever control they then go to.
    if (watched == windowHandle() && isTouch(*event)) {
        readFingers(*static_cast<const QTouchEvent*>(event));
    }
    // The window resizes itself when it is zoomed.
    if (watched == window_ && event->type() == QEvent::Resize) {
        keepInPlaceAfterZoom(static_cast<const QResizeEvent*>(event)->oldSize());
        placeWindow();
    }
    if (watched == window_ && event->type() == QEvent::Move) {
        placeWindow();
    }
    if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        markFirstPaintInPage();
    }
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        returnKeyboardFrom(*static_cast<QWidget*>(watched));
    }
    if (openMenuOnRightClick(watched, event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PageBackdrop::returnKeyboardFrom(const QWidget& closed) {
    // The page's window system leaves the keyboard with a window that has gone: it goes back to
    // the window the closed one stood in front of, as on a desktop.
    // A menu or tooltip never took the keyboard; and a menu closes as its item opens a window,
    // which would be put behind the page if the page took the keyboard back.
    if (!closed.isWindow() || closed.windowHandle() == nullptr ||
        closed.windowType() == Qt::Popup || closed.windowType() == Qt::ToolTip) {
        return;
    }
    QWidget* const behind =
        closed.parentWidget() != nullptr ? closed.parentWidget()->window() : this;
    QTimer::singleShot(0, behind, [behind, gone = QPointer<const QWindow>(closed.windowHandle())] {
        const QWindow* const focused = QGuiApplication::focusWindow();
        if ((focused == nullptr || focused == gone || !focused->isVisible()) &&
            behind->isVisible()) {
            behind->activateWindow();
        }
    });
}

bool PageBackdrop::openMenuOnRightClick(QObject* watched, QEvent* event) {
    // A menu opened as the right button goes down is closed at once by its release in a page,
    // so a control's menu opens as the button comes up (as on Windows). The press goes to the
    // control under the pointer and then, unless taken, to its parents: the first is the one
    // clicked.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched->isWindowType()) {
            // Every press reaches its window first: a click whose release went astray is over.
            rightPressedWidget_ = nullptr;
        } else if (static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton &&
                   rightPressedWidget_ == nullptr && watched->isWidgetType()) {
            rightPressedWidget_ = static_cast<QWidget*>(watched);
        }
        return false;
    case QEvent::ContextMenu:
        // The menu asked for on the press waits for the release.
        return rightPressedWidget_ != nullptr &&
               static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<const QMouseEvent*>(event);
        if (release->button() == Qt::RightButton && rightPressedWidget_ != nullptr &&
            watched == rightPressedWidget_) {
            const QPointer<QWidget> clicked = std::exchange(rightPressedWidget_, nullptr);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, release->position().toPoint(),
                                        release->globalPosition().toPoint(), release->modifiers());
            QApplication::sendEvent(clicked, &menuEvent);
        }
        return false;
    }
    default:
        return false;
    }
}

void PageBackdrop::setButtonRow(FingerButtons& row) {
    buttonRow_ = &row;
    placeButtonRow();
    row.show();
    row.raise();
    fitWindowToWidth();
    placeWindow();
}

void PageBackdrop::placeButtonRow() {
    if (buttonRow_ != nullptr) {
        buttonRow_->arrangeWithin(width());
        buttonRow_->move(0, height() - buttonRow_->height());
        // The window's room, which presenting fills, is what the buttons leave.
        setContentsMargins(0, 0, 0, buttonRow_->height());
    }
}

void PageBackdrop::placeWindow() {
    if (window_ == nullptr) {
        return;
    }
    const QRect room = roomForWindow();
    const QPoint corner(
        placedAlong(room.left(), room.width(), window_->width(), windowOffset_.x()),
        placedAlong(room.top(), room.height(), window_->height(), windowOffset_.y()));
    windowOffset_ = corner - room.topLeft();
    if (window_->pos() != corner) {
        window_->move(corner);
    }
}

} // namespace velmora
