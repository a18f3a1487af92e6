#pragma once

#include "presentation/worksheet.h"

#include <QPageSize>
#include <string_view>

class QIODevice;

namespace velmora {

// Writes a worksheet to an open device as a PDF of two pages. The first is the sheet: its title
// and its code, a line for the name, class and date, the instructions and the formulas, and the
// table with rows tall enough to write in, its blank cells empty. The second is its answer key:
// headed "Answers" with the same code, every cell filled, those the sheet left blank shaded
// and bold. With a check link (the page's address and "?check=" the sheet's code), the sheet
// carries its QR code at the top right and the link under the table, so that a pupil's phone
// opens Check yourself at this sheet. False when it could not be written.
[[nodiscard]] bool writeWorksheetPdf(QIODevice& device, const Worksheet& sheet,
                                     const QPageSize& pageSize, std::string_view checkLink = {});

} // namespace velmora
