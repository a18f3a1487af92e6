#pragma once

#include "presentation/worksheet.h"

#include <QPageSize>
#include <span>
#include <string_view>

class QIODevice;

namespace velmora {

// Worksheets in large print as a PDF, for a partially sighted pupil: the text at 18 points (the
// headings at 24), each sheet from a page of its own, the table with rows tall enough to write
// in at that size, split over as many pages as it needs with its column headings again at the
// top of each; a sheet's blank cells empty. Or, for the teacher, apart, its answers in the same
// form, the cells the sheet left blank filled in bold. In the language the program speaks.
// False when it could not be written.
[[nodiscard]] bool writeLargePrintPdf(QIODevice& device, std::span<const Worksheet> sheets,
                                      const QPageSize& pageSize, std::string_view checkSite,
                                      bool answers);

// The large print's sizes, in points.
inline constexpr int LargePrintPoints = 18;
inline constexpr int LargePrintHeadingPoints = 24;

} // namespace velmora
