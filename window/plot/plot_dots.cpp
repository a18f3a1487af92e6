// The Plot's dots, drawn straight into an image's pixels: the cost of a redraw.

#include "window/plot/plot_dots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace velmora {

QRgb familyRgb(std::uint32_t value, bool multiple) {
    const plot::Rgb base = plot::familyColour(value);
    const plot::Rgb colour = multiple ? plot::lighterColour(base) : base;
    return qRgb(colour.red, colour.green, colour.blue);
}

namespace {

// The image's pixels as the dots are drawn into them: where a = 0 and b = 0 fall, how many pixels
// to a unit, and a dot's size.
struct DotCanvas {
    QRgb* bits;
    std::ptrdiff_t stride;
    int width;
    int height;
    int dot;
    double zeroX;
    double zeroY;
    double scale;

    DotCanvas(QImage& image, const plot::Frame& frame, plot::AreaSize area)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(static_cast<std::ptrdiff_t>(image.bytesPerLine()) /
                 static_cast<std::ptrdiff_t>(sizeof(QRgb))),
          width(image.width()), height(image.height()) {
        const double ratio = image.devicePixelRatio();
        // Dots grow as the picture zooms in, from about a pixel and a half to five.
        const double pixelsPerUnit = 1 / frame.unitsPerPixel;
        dot = std::max(
            1, static_cast<int>(std::lround(ratio * std::clamp(pixelsPerUnit * 0.3, 1.5, 5.0))));
        scale = ratio / frame.unitsPerPixel;
        // Where a = 0 and b = 0 fall, in the image's pixels, less half a dot.
        zeroX = (area.width / 2 - frame.centre.a * pixelsPerUnit) * ratio - dot / 2.0;
        zeroY = (area.height / 2 + frame.centre.b * pixelsPerUnit) * ratio - dot / 2.0;
    }

    void plot(double a, double b, QRgb colour) const {
        const double x = zeroX + a * scale;
        const double y = zeroY - b * scale;
        // Most dots lie wholly inside: drawn without clipping.
        if (x >= 0 && y >= 0 && x < width - dot && y < height - dot) {
            QRgb* const corner = bits + static_cast<std::ptrdiff_t>(y + 0.5) * stride +
                                 static_cast<std::ptrdiff_t>(x + 0.5);
            if (dot == 2) {
                // The dot of a picture of all the triples, the most drawn: its four pixels at once.
                corner[0] = corner[1] = corner[stride] = corner[stride + 1] = colour;
                return;
            }
            for (int row = 0; row < dot; ++row) {
                std::fill_n(corner + row * stride, dot, colour);
            }
            return;
        }
        if (!(x > -dot && y > -dot && x < width && y < height)) {
            return;
        }
        // Positive before the cast, so that truncation rounds.
        const int left = static_cast<int>(x + dot + 0.5) - dot;
        const int top = static_cast<int>(y + dot + 0.5) - dot;
        const int right = std::min(left + dot, width);
        const int bottom = std::min(top + dot, height);
        for (int row = std::max(top, 0); row < bottom; ++row) {
            QRgb* const line = bits + row * stride;
            for (int column = std::max(left, 0); column < right; ++column) {
                line[column] = colour;
            }
        }
    }
};

} // namespace

void drawTriplePoints(QImage& image, std::span<const TriplePoint> points, const plot::Frame& frame,
                      plot::AreaSize area, const DotColours& colours) {
    const DotCanvas canvas(image, frame, area);
    // A family's colour follows its value's remainder by the number of colours: looked up in a
    // table made here, not worked out for each point.
    constexpr auto Families = static_cast<std::uint32_t>(plot::FamilyColours.size());
    std::array<QRgb, Families> plainColours{};
    std::array<QRgb, Families> lighterColours{};
    for (std::uint32_t remainder = 0; remainder < Families; ++remainder) {
        plainColours[remainder] = familyRgb(remainder, false);
        lighterColours[remainder] = familyRgb(remainder, true);
    }
    const bool bySameY = colours.family == plot::Family::SameY;
    const auto remainderOf = [bySameY](const TriplePoint& point) {
        return (bySameY ? point.pair.y : point.pair.x) % Families;
    };
    // The multiples first, under the primitive triples.
    if (colours.multiplesBound > 0) {
        for (const TriplePoint& point : points) {
            const QRgb colour = lighterColours[remainderOf(point)];
            plot::forEachMultiple(point, colours.multiplesBound,
                                  [&](std::uint64_t a, std::uint64_t b) {
                                      canvas.plot(double(a), double(b), colour);
                                      canvas.plot(double(b), double(a), colour);
                                  });
        }
    }
    for (const TriplePoint& point : points) {
        const QRgb colour = plainColours[remainderOf(point)];
        canvas.plot(point.a, point.b, colour);
        canvas.plot(point.b, point.a, colour);
    }
}

} // namespace velmora
