// The Plot's dots, drawn straight into an image's pixels: the cost of a redraw.

#include "window/plot/plot_dots.h"

#include "presentation/plot_markers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

    // Whether a dot at (a, b) would show in the image.
    [[nodiscard]] bool shows(double a, double b) const {
        const double x = zeroX + a * scale;
        const double y = zeroY - b * scale;
        return x > -dot && y > -dot && x < width && y < height;
    }

    // Writes a marker's pixels about the pixel where (a, b) falls.
    void stamp(double a, double b, std::span<const plot::PixelOffset> pixels, QRgb colour) const {
        const auto column = static_cast<int>(std::floor(zeroX + dot / 2.0 + a * scale));
        const auto row = static_cast<int>(std::floor(zeroY + dot / 2.0 - b * scale));
        for (const plot::PixelOffset offset : pixels) {
            const int x = column + offset.dx;
            const int y = row + offset.dy;
            if (x >= 0 && y >= 0 && x < width && y < height) {
                bits[y * stride + x] = colour;
            }
        }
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

// A marker's width in the image's pixels: nine at a pixel ratio of 1, always odd.
int markerSize(qreal ratio) {
    return 2 * static_cast<int>(std::lround(4 * ratio)) + 1;
}

// Whether the points that show lie far enough apart for their markers to be told apart: no more
// of them than would cover a twelfth of the image. Stops counting at that many.
bool fewEnoughForMarkers(const DotCanvas& canvas, std::span<const TriplePoint> points, int size) {
    const std::int64_t most =
        std::int64_t{canvas.width} * canvas.height / (std::int64_t{size} * size * 12);
    std::int64_t shown = 0;
    for (const TriplePoint& point : points) {
        shown += int{canvas.shows(point.a, point.b)} + int{canvas.shows(point.b, point.a)};
        if (shown > most) {
            return false;
        }
    }
    return true;
}

// Each family's marker, filled for its triples and hollow for their multiples, in its colour.
void drawMarkers(const DotCanvas& canvas, std::span<const TriplePoint> points, int size,
                 const DotColours& colours) {
    constexpr auto Families = static_cast<std::uint32_t>(plot::FamilyShapes.size());
    std::array<std::vector<plot::PixelOffset>, Families> filled;
    std::array<std::vector<plot::PixelOffset>, Families> hollow;
    for (std::uint32_t remainder = 0; remainder < Families; ++remainder) {
        filled[remainder] = plot::markerPixels(plot::familyShape(remainder), size, false);
        hollow[remainder] = plot::markerPixels(plot::familyShape(remainder), size, true);
    }
    const bool bySameY = colours.family == plot::Family::SameY;
    for (const TriplePoint& point : points) {
        const std::uint32_t value = bySameY ? point.pair.y : point.pair.x;
        const std::uint32_t remainder = value % Families;
        const QRgb colour = familyRgb(value);
        if (colours.multiplesBound > 0) {
            plot::forEachMultiple(point, colours.multiplesBound,
                                  [&](std::uint64_t a, std::uint64_t b) {
                                      canvas.stamp(double(a), double(b), hollow[remainder], colour);
                                      canvas.stamp(double(b), double(a), hollow[remainder], colour);
                                  });
        }
    }
    for (const TriplePoint& point : points) {
        const std::uint32_t value = bySameY ? point.pair.y : point.pair.x;
        const QRgb colour = familyRgb(value);
        canvas.stamp(point.a, point.b, filled[value % Families], colour);
        canvas.stamp(point.b, point.a, filled[value % Families], colour);
    }
}

} // namespace

QImage familyMarker(std::uint32_t value, qreal ratio) {
    const int size = markerSize(ratio);
    QImage marker(size, size, QImage::Format_ARGB32_Premultiplied);
    marker.fill(Qt::transparent);
    for (const plot::PixelOffset offset :
         plot::markerPixels(plot::familyShape(value), size, false)) {
        marker.setPixel(size / 2 + offset.dx, size / 2 + offset.dy, familyRgb(value));
    }
    marker.setDevicePixelRatio(ratio);
    return marker;
}

namespace {

// Every point as a dot: the many points' loop, whose canvas no other function sees, so that the
// compiler knows the pixels written are not the canvas's own numbers and keeps those at hand.
void drawDots(QImage& image, std::span<const TriplePoint> points, const plot::Frame& frame,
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

} // namespace

void drawTriplePoints(QImage& image, std::span<const TriplePoint> points, const plot::Frame& frame,
                      plot::AreaSize area, const DotColours& colours) {
    const int size = markerSize(image.devicePixelRatio());
    const DotCanvas canvas(image, frame, area);
    if (fewEnoughForMarkers(canvas, points, size)) {
        drawMarkers(canvas, points, size, colours);
        return;
    }
    drawDots(image, points, frame, area, colours);
}

} // namespace velmora
