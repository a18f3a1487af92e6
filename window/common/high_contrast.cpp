#include "window/common/high_contrast.h"

#include "window/common/desktop_contrast.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace velmora {

namespace {

// The style as it was, with every box's and button's edge drawn in the text's colour: the style
// draws them a shade darker than the window's face, which on black is black too.
class HighContrastEdges : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit || element == PE_PanelButtonCommand ||
            element == PE_IndicatorCheckBox) {
            drawEdge(*option, *painter);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_SpinBox || control == CC_ComboBox) {
            drawEdge(*option, *painter);
        }
    }

private:
    // A line just inside the control, in the text's colour; a control with the focus keeps the
    // style's own focus edge.
    static void drawEdge(const QStyleOption& option, QPainter& painter) {
        if ((option.state & State_HasFocus) != 0) {
            return;
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(option.palette.color(QPalette::WindowText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
};

} // namespace

QPalette highContrastPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor cyan(26, 235, 255);
    const QColor yellow(255, 255, 0);
    const QColor green(63, 242, 63);
    QPalette palette(white, black);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, black);
        palette.setColor(group, QPalette::WindowText, white);
        palette.setColor(group, QPalette::Base, black);
        palette.setColor(group, QPalette::AlternateBase, QColor(40, 40, 40));
        palette.setColor(group, QPalette::Text, white);
        palette.setColor(group, QPalette::Button, black);
        palette.setColor(group, QPalette::ButtonText, white);
        palette.setColor(group, QPalette::BrightText, yellow);
        palette.setColor(group, QPalette::Highlight, cyan);
        palette.setColor(group, QPalette::HighlightedText, black);
        palette.setColor(group, QPalette::Link, yellow);
        palette.setColor(group, QPalette::LinkVisited, yellow);
        palette.setColor(group, QPalette::ToolTipBase, black);
        palette.setColor(group, QPalette::ToolTipText, white);
        palette.setColor(group, QPalette::PlaceholderText, QColor(200, 200, 200));
        // Edges a high-contrast theme draws white, so that every control's outline shows.
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, white);
        palette.setColor(group, QPalette::Mid, white);
        palette.setColor(group, QPalette::Dark, white);
        palette.setColor(group, QPalette::Shadow, white);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, green);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, black);
    palette.setColor(QPalette::Disabled, QPalette::Base, black);
    palette.setColor(QPalette::Disabled, QPalette::Button, black);
    return palette;
}

bool inHighContrast() {
#ifdef Q_OS_WIN
    // Windows' own high-contrast colours are the application's there.
    return desktopAsksForHighContrast();
#else
    // The roles that tell it apart: a palette set is merged with the platform's for the rest.
    const QPalette shown = QApplication::palette();
    const QPalette wanted = highContrastPalette();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Highlight, QPalette::Link}) {
        if (shown.color(QPalette::Active, role) != wanted.color(QPalette::Active, role)) {
            return false;
        }
    }
    return true;
#endif
}

bool followDesktopContrast() {
    if (!desktopAsksForHighContrast()) {
        return false;
    }
#ifndef Q_OS_WIN
    // The application owns the style it is given.
    QApplication::setStyle(new HighContrastEdges(QApplication::style()->name()));
    QApplication::setPalette(highContrastPalette());
#endif
    return true;
}

} // namespace velmora
