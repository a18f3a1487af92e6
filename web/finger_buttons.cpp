/*
 * Builds a band of large push buttons from a fixed table that pairs each caption with one of the
 * main window's actions. A click triggers the action, and the action's changes flow back to set
 * whether the button is enabled, so no state is kept here but the list of buttons. The constructor
 * fixes each button's smallest size but places none; arrangeWithin then lays them out from those
 * sizes, and has to be called again whenever the width changes.
 */
#include "web/finger_buttons.h"

#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/main/main_window.h"

#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// Large enough for a fingertip: platforms ask for 44 to 48 pixels.
constexpr int FingerSize = 48;
constexpr int ButtonFontPixels = 18;
// Around the buttons, within the band.
constexpr int Margin = 8;

struct FingerAction {
    UiText button;
    WindowAction action;
};

// The order here is the order on the band.
constexpr std::array<FingerAction, 9> Actions{{
    {PreviousPageButton, WindowAction::PreviousPage},
    {FindSideButton, WindowAction::FindSide},
    {TriangleButton, WindowAction::ShowTriangle},
    {PlotButton, WindowAction::Plot},
    {SavePageButton, WindowAction::SavePage},
    {CopyPageButton, WindowAction::CopyPage},
    {ZoomOutButton, WindowAction::ZoomOut},
    {ZoomInButton, WindowAction::ZoomIn},
    {AboutButton, WindowAction::About},
}};

} // namespace

FingerButtons::FingerButtons(MainWindow& window, QWidget* parent) : QWidget(parent) {
    // A band across the page: the window, moved or zoomed beyond its room, goes under it.
    setAutoFillBackground(true);
    QFont font = this->font();
    font.setPixelSize(ButtonFontPixels);
    for (const FingerAction& wanted : Actions) {
        QAction* action = window.action(wanted.action);
        // An action the window doesn't offer gets no button, and the layout closes up over it.
        if (action == nullptr) {
            continue;
        }
        auto* button = new QPushButton(translated(wanted.button), this);
        button->setFont(font);
        button->setFocusPolicy(Qt::NoFocus);
        // Room around the caption, as a finger's target wants.
        button->setMinimumSize(std::max(FingerSize, button->sizeHint().width() + FingerSize / 2),
                               FingerSize);
        // The accessible name is the action's own text, which may differ from the caption shown.
        button->setAccessibleName(action->text());
        // The signal below reports only later changes, so the present state is copied first.
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons_.append(button);
    }
}

void FingerButtons::arrangeWithin(int width) {
    constexpr int Gap = FingerSize / 4;
    std::vector<std::vector<QPushButton*>> lines(1);
    std::vector<int> lineWidths(1, 0);
    for (QPushButton* button : buttons_) {
        const int buttonWidth = button->minimumWidth();
        // Margins count on both sides: at width 360 the room is 344, so three buttons of 110 need
        // 354 with their gaps and the third starts a new line. A button wider than the room still
        // goes on an empty line, so no line is left blank.
        if (!lines.back().empty() && lineWidths.back() + Gap + buttonWidth > width - 2 * Margin) {
            lines.emplace_back();
            lineWidths.push_back(0);
        }
        lineWidths.back() += (lines.back().empty() ? 0 : Gap) + buttonWidth;
        lines.back().push_back(button);
    }
    int top = Margin;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        int left = (width - lineWidths[line]) / 2;
        for (QPushButton* button : lines[line]) {
            button->setGeometry(left, top, button->minimumWidth(), FingerSize);
            left += button->minimumWidth() + Gap;
        }
        top += FingerSize + Gap;
    }
    // The loop added a gap after the last line too; it is exchanged for the margin. One line gives
    // 8 + 48 + 12 - 12 + 8 = 64.
    resize(width, top - Gap + Margin);
}

} // namespace velmora
