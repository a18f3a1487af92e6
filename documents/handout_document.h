#pragma once

#include "presentation/handout.h"

#include <QPageSize>

class QFont;
class QIODevice;

namespace velmora {

// Writes the handout to an open device as a one-page PDF: its title, the column headings, and the
// table drawn as the window draws it (tableFont, in the table's designed pixels), scaled to the
// page's width inside its margins. False when it could not be written.
[[nodiscard]] bool writeHandoutPdf(QIODevice& device, const Handout& handout,
                                   const QPageSize& pageSize, const QFont& tableFont);

} // namespace velmora
