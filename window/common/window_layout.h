#pragma once

// The main window's fixed layout: where each control stands, how big it is and which font it
// uses. Positions are client pixels at 96 dots per inch; the layout does not follow the window's
// size.

#include "presentation/zoom.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace velmora::layout {

// The window's inside, and its frame's position and outer size on the screen by design.
inline constexpr QSize ClientSize(851, 713);
// The same, as the zoom's arithmetic takes a size.
inline constexpr zoom::Size ClientZoomSize{ClientSize.width(), ClientSize.height()};
inline constexpr QPoint PreferredFramePosition(858, 107);
inline constexpr QSize PreferredFrameSize(867, 750);
// What the frame adds to the window's inside, by design; the real frame is known once shown.
inline constexpr QSize DesignedFrameMargins = PreferredFrameSize - ClientSize;

// A font as the layout names it; pixelSize is the character height.
struct FontSpec {
    const char* family;
    int pixelSize;
    bool bold;
};

// The font at percent of its designed size.
[[nodiscard]] inline QFont fontOf(const FontSpec& wanted, int percent = 100) {
    QFont font(QString::fromLatin1(wanted.family));
    font.setPixelSize(zoom::scaled(wanted.pixelSize, percent));
    font.setBold(wanted.bold);
    return font;
}

inline constexpr FontSpec WindowFont{"Arial", 12, false};
inline constexpr FontSpec BoxFont{"Arial", 16, true};
inline constexpr FontSpec ResetFont{"Arial", 16, true};
inline constexpr FontSpec GoFont{"Arial", 15, true};
inline constexpr FontSpec MessageFont{"Arial", 13, true};
inline constexpr FontSpec FormulaFont{"Arial", 16, false};
inline constexpr FontSpec LogoCaptionFont{"Arial", 13, false};
inline constexpr FontSpec TableFont{"Courier New", 16, false};
// Text in columns that line up, as the Tree's matrix working: the window's size, fixed pitch.
inline constexpr FontSpec ColumnsFont{"Courier New", 12, false};
// The letters A, B and C of the program icon, drawn at 32 x 32.
inline constexpr FontSpec IconLetterFont{"Arial", 9, true};

// The results table; its size is the table's own (table/table_layout.h).
inline constexpr QPoint TableOrigin(250, 32);
// The column headings stand in one line just above the table, each at its column's left edge.
inline constexpr int HeadingTop = 15;

inline constexpr QPoint XCaptionPosition(24, 16);
inline constexpr QPoint YCaptionPosition(112, 16);
inline constexpr QRect XBoxGeometry(16, 32, 73, 27);
inline constexpr QRect YBoxGeometry(104, 32, 73, 27);
inline constexpr int BoxMaxLength = 4;
inline constexpr QRect ResetGeometry(16, 72, 75, 25);
inline constexpr QRect GoGeometry(16, 128, 75, 25);
inline constexpr QRect MessageGeometry(8, 176, 217, 25);
// The four formula lines, top to bottom.
inline constexpr std::array<QPoint, 4> FormulaPositions{{{8, 256}, {8, 296}, {8, 328}, {8, 360}}};
inline constexpr QRect LogoGeometry(8, 672, 79, 19);
inline constexpr QPoint LogoCaptionPosition(96, 672);

} // namespace velmora::layout
