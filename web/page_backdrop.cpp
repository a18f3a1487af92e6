#include "web/page_backdrop.h"

#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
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

} // namespace

PageBackdrop::PageBackdrop(QWidget* parent) : QWidget(parent) {
    // The page's grey around the window.
    setAutoFillBackground(true);
    QPalette around = palette();
    around.setColor(QPalette::Window, QColor(0xe8, 0xe8, 0xe8));
    setPalette(around);
}

void PageBackdrop::showAround(QWidget& window) {
    window_ = &window;
    // A child draws no background of its own unless asked: the window's, as on a desktop.
    window.setAutoFillBackground(true);
    window.installEventFilter(this);
    QApplication::instance()->installEventFilter(this);
    window.show();
    showFullScreen();
    centre();
}

void PageBackdrop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centre();
}

bool PageBackdrop::eventFilter(QObject* watched, QEvent* event) {
    // The window resizes itself when it is zoomed, and moves itself to stay on the screen.
    if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        centre();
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

void PageBackdrop::setButtonRow(QWidget& row) {
    buttonRow_ = &row;
    row.show();
    centre();
}

void PageBackdrop::centre() {
    QRect room = rect();
    if (buttonRow_ != nullptr) {
        constexpr int Margin = 8;
        const QSize size = buttonRow_->sizeHint();
        buttonRow_->setGeometry(
            QRect(QPoint((width() - size.width()) / 2, height() - size.height() - Margin), size));
        buttonRow_->raise();
        room.setBottom(buttonRow_->y() - Margin - 1);
    }
    if (window_ == nullptr) {
        return;
    }
    QRect placed(QPoint(0, 0), window_->size());
    placed.moveCenter(room.center());
    // A page smaller than the window shows its top-left corner.
    const QPoint corner(std::max(placed.left(), 0), std::max(placed.top(), 0));
    if (window_->pos() != corner) {
        window_->move(corner);
    }
}

} // namespace velmora
