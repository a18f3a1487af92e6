// The main window's size: its zoom, kept to what fits the screen, and presenting, when it fills
// the screen with its content in the middle.

#include "table/results_table.h"
#include "table/zoomed_rect.h"
#include "window/common/artwork.h"
#include "window/common/clickable_image.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/main/main_window.h"

#include <QAction>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace velmora {

int MainWindow::zoom() const {
    // The table is drawn at the window's zoom and keeps it.
    return table_->zoom();
}

std::optional<zoom::Size> MainWindow::availableClientSize() const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    // A window inside another (the page in a browser) has no frame of its own to allow for.
    const QSize frameExtra = !isWindow()   ? QSize(0, 0)
                             : isVisible() ? frameGeometry().size() - size()
                                           : layout::DesignedFrameMargins;
    const QSize available = screen->availableGeometry().size() - frameExtra;
    return zoom::Size{available.width(), available.height()};
}

int MainWindow::fittingZoom(int wanted) const {
    // A window inside another (the page in a browser) may be larger than it: the page moves.
    if (!isWindow()) {
        return std::clamp(wanted, zoom::Smallest, zoom::Largest);
    }
    const auto available = availableClientSize();
    return available ? zoom::fitting(wanted, layout::ClientZoomSize, *available) : zoom::ActualSize;
}

void MainWindow::chooseZoom(int percent) {
    if (presenting()) {
        return; // the screen sets the zoom
    }
    const int fitting = fittingZoom(percent);
    if (fitting != zoom()) {
        setZoom(fitting);
        emit zoomChosen(fitting);
    }
}

void MainWindow::showAtZoom(int percent) {
    const int clamped = std::clamp(percent, zoom::Smallest, zoom::Largest);
    if (!presenting() && clamped != zoom()) {
        setZoom(clamped);
    }
}

void MainWindow::setZoom(int percent) {
    const QSize content = zoom::scaled(QRect(QPoint(0, 0), layout::ClientSize), percent).size();
    // Presenting, the window fills the screen and its content sits in the middle.
    const bool fillsScreen = presenting() && isWindow();
    const QPoint origin =
        fillsScreen ? QPoint((width() - content.width()) / 2, (height() - content.height()) / 2)
                    : QPoint(0, 0);
    setFont(layout::fontOf(layout::WindowFont, percent));
    controls_.setZoom(percent, origin);
    table_->setZoom(percent);
    emit zoomChanged(percent);
    table_->move(origin + zoom::scaled(QRect(layout::TableOrigin, QSize(1, 1)), percent).topLeft());
    logo_->setGeometry(zoom::scaled(layout::LogoGeometry, percent).translated(origin));
    // Drawn for the screen's pixels, so the logo stays sharp at any zoom.
    const qreal pixelRatio = devicePixelRatioF();
    QPixmap logo = makerLogo(pixelRatio * percent / 100.0);
    logo.setDevicePixelRatio(pixelRatio);
    logo_->setPixmap(logo);

    if (fillsScreen) {
        return;
    }
    resize(content);
    // Keep the whole frame on the screen's free area (a window inside another is placed by it).
    if (isWindow() && isVisible() && screen() != nullptr && !presenting()) {
        move(windowPosition(screen()->availableGeometry(), frameGeometry().size(), pos()));
    }
}

bool MainWindow::presenting() const {
    const QAction* const present = action(WindowAction::Presentation);
    return present != nullptr && present->isChecked();
}

void MainWindow::onPresent() {
    if (presenting()) {
        zoomBeforePresenting_ = zoom();
        if (isWindow()) {
            placeBeforePresenting_ = Place{pos(), frameGeometry().size() - size()};
            showFullScreen();
        }
        fillForPresenting();
    } else {
        if (isWindow()) {
            showNormal();
        }
        setZoom(fittingZoom(zoomBeforePresenting_));
        returnToPlaceBeforePresenting();
    }
}

void MainWindow::returnToPlaceBeforePresenting() {
    if (!placeBeforePresenting_ || presenting() || isFullScreen() || screen() == nullptr) {
        return;
    }
    // Its frame as it was before: the window system may not have framed it again yet.
    move(windowPosition(screen()->availableGeometry(), size() + placeBeforePresenting_->frameExtra,
                        placeBeforePresenting_->frameTopLeft));
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window system that leaves full screen in its own time may put the window back where it
    // likes (at 1280 x 720, with its title bar above the screen): it goes where it was.
    if (event->type() == QEvent::WindowStateChange && !isFullScreen() && !presenting()) {
        returnToPlaceBeforePresenting();
        placeBeforePresenting_.reset();
    }
}

void MainWindow::fillForPresenting() {
    // A window in a page fills the room the page leaves it (its contents); one of its own, the
    // screen it is shown on full.
    const QSize available = !isWindow() && parentWidget() != nullptr
                                ? parentWidget()->contentsRect().size()
                            : isFullScreen()      ? size()
                            : screen() != nullptr ? screen()->geometry().size()
                                                  : size();
    setZoom(zoom::filling(layout::ClientZoomSize, {available.width(), available.height()}));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window system makes the window full screen in its own time.
    if (presenting()) {
        fillForPresenting();
    }
}

} // namespace velmora
