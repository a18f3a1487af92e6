#pragma once

#include "table/handout.h"

#include <QPageSize>

class QFont;
class QString;

namespace velmora {

// Writes the handout to path as a one-page PDF: its title, the column headings, and the table
// drawn as the window draws it (tableFont, in the table's designed pixels), scaled to the page's
// width inside its margins. Written whole or not at all: false when it cannot be.
[[nodiscard]] bool writeHandoutPdf(const QString& path, const Handout& handout,
                                   const QPageSize& pageSize, const QFont& tableFont);

} // namespace velmora
