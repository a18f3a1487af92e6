#pragma once

#include "presentation/worksheet.h"

#include <QPageSize>

class QIODevice;

namespace velmora {

// Writes a worksheet to an open device as a PDF of two pages. The first is the sheet: its title
// and its code, a line for the name, class and date, the instructions and the formulas, and the
// table with rows tall enough to write in, its blank cells empty. The second is its answer key:
// headed "Answers" with the same code, every cell filled, those the sheet left blank shaded
// and bold. False when it could not be written.
[[nodiscard]] bool writeWorksheetPdf(QIODevice& device, const Worksheet& sheet,
                                     const QPageSize& pageSize);

} // namespace velmora
