#pragma once

#include "search/pair_entry.h"

#include <optional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

// The object names a window gives its pair row's boxes and Show button.
struct PairBoxNames {
    const char* xBox;
    const char* yBox;
    const char* showButton;
};

// A window's row for typing a pair: "X:" and its box, "Y:" and its box (Alt+X and Alt+Y reach
// them; a screen reader hears X and Y), and Show, made in the order Tab moves through them.
// The window connects Enter in a box and the button to what shows the typed pair.
struct PairBoxRow {
    QLineEdit* xBox = nullptr;
    QLineEdit* yBox = nullptr;
    QPushButton* showButton = nullptr;
    QHBoxLayout* layout = nullptr; // the five, left-aligned, with room after them
};
[[nodiscard]] PairBoxRow makePairBoxRow(QWidget* owner, const PairBoxNames& names);

// The pair typed into an X and a Y box, read as GO reads it; when it cannot be read, the error
// box over parent says why and there is none.
[[nodiscard]] std::optional<PairEntry> readPairBoxes(QWidget* parent, const QLineEdit& xBox,
                                                     const QLineEdit& yBox);

} // namespace velmora
