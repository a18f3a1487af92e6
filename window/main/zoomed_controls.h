#pragma once

#include "window/common/window_layout.h"

#include <QRect>
#include <QWidget>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The controls of a window of fixed layout, each made with its object name, its designed geometry
// and its font, and placed and sized again for each zoom. A label that fits its text keeps only
// its designed top-left corner.
class ZoomedControls {
public:
    // The controls are children of window, which owns them.
    explicit ZoomedControls(QWidget& window) : window_(window) {}

    template <typename Control>
    Control* add(const char* name, QRect designed, const layout::FontSpec& font,
                 bool fitsText = false) {
        auto* control = new Control(&window_);
        control->setObjectName(QLatin1String(name));
        controls_.push_back({control, designed, font, fitsText});
        return control;
    }
    QLabel* addLabel(const char* name, QPoint designedTopLeft, const QString& caption,
                     const layout::FontSpec& font);
    // A box for a whole number: as many characters as the layout allows, and only whole ones.
    QLineEdit* addBox(const char* name, QRect designed, std::string_view accessibleName);
    // Enter presses it when focused, as Space does.
    QPushButton* addButton(const char* name, QRect designed, const QString& caption,
                           const layout::FontSpec& font);

    // Places every control at percent, its designed place moved by origin (the top-left corner
    // of the window's content, which is not the window's own when presenting).
    void setZoom(int percent, QPoint origin = {}) const;

private:
    struct Placed {
        QWidget* control;
        QRect designed;
        layout::FontSpec font;
        bool fitsText;
    };
    QWidget& window_;
    std::vector<Placed> controls_;
};

} // namespace velmora
