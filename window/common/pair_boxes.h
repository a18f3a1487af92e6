#pragma once

#include "search/pair_entry.h"

#include <optional>

class QLineEdit;
class QWidget;

namespace velmora {

// The pair typed into an X and a Y box, read as GO reads it; when it cannot be read, the error
// box over parent says why and there is none.
[[nodiscard]] std::optional<PairEntry> readPairBoxes(QWidget* parent, const QLineEdit& xBox,
                                                     const QLineEdit& yBox);

} // namespace velmora
