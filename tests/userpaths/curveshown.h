#pragma once

#include "plot/render/viewrange.h"
#include "tests/support/curveink.h"
#include "tests/userpaths/userpath.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// Which curve a graph shows, not only that its picture changed: y = f(x), computed by the case
// itself, checked against the stroke's pixels at places across the picture.
namespace userpath {

// Whether a pixel is the stroke's ink: its colour, or a blend of it with a light background that
// keeps most of its hue, as the edges of an antialiased line are.
inline bool StrokeInk(const QColor& pixel, const QColor& stroke) {
    const int distance = std::abs(pixel.red() - stroke.red()) + std::abs(pixel.green() - stroke.green()) +
                         std::abs(pixel.blue() - stroke.blue());
    return distance < 150;
}

// Whether `picture`, the graph over `range`, shows the curve y = f(x) in the colour `stroke`. At
// nineteen columns spread across the picture the curve must have ink within two pixels of where it
// passes, and no ink of its colour anywhere else in the column: a curve drawn upside down, shifted
// or of another formula fails, with the place named.
inline testing::AssertionResult CurveShown(const QImage& picture, const plot::ViewRange& range,
                                           const std::function<double(double)>& f, const QColor& stroke) {
    const PictureRange view{range, picture.width(), picture.height()};
    int crossings = 0;
    for (int k = 1; k <= 19; ++k) {
        const int column = picture.width() * k / 20;
        // The rows the curve passes in the column and the columns beside it, where it is drawn steep.
        double top = 1e300;
        double bottom = -1e300;
        bool defined = true;
        for (double c = column - 1.0; c <= column + 2.0; c += 0.25) {
            const double x = view.ToWorld({c, 0}).x();
            const double row = view.ToPixel(x, f(x)).y();
            defined = defined && std::isfinite(row);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
        if (!defined) continue;
        const double x = view.ToWorld({column + 0.5, 0}).x();
        const auto place = [&](int row) {
            return std::to_string(column) + "," + std::to_string(row) + " (x=" + std::to_string(x) + ")";
        };
        const int firstRow = std::max(0, static_cast<int>(std::floor(top)) - 2);
        const int lastRow = std::min(picture.height() - 1, static_cast<int>(std::ceil(bottom)) + 2);
        if (firstRow <= lastRow) {
            bool inked = false;
            for (int row = firstRow; row <= lastRow && !inked; ++row)
                for (int c = column - 1; c <= column + 1; ++c)
                    inked = inked || StrokeInk(picture.pixelColor(c, row), stroke);
            if (!inked)
                return testing::AssertionFailure()
                       << "no ink of the curve at " << place((firstRow + lastRow) / 2);
            ++crossings;
        }
        for (int row = 0; row < picture.height(); ++row) {
            if (row >= firstRow - 2 && row <= lastRow + 2) continue;
            if (StrokeInk(picture.pixelColor(column, row), stroke))
                return testing::AssertionFailure()
                       << "ink of the curve's colour at " << place(row) << ", where the curve is not";
        }
    }
    if (crossings < 3)
        return testing::AssertionFailure()
               << "the curve crosses the picture at only " << crossings << " of the places checked";
    return testing::AssertionSuccess();
}

// Waits up to `ms` for `graph` to show y = f(x) over `range` in `stroke`; the last reason when it
// does not.
inline testing::AssertionResult ShowsCurve(QWidget& graph, const plot::ViewRange& range,
                                           const std::function<double(double)>& f, const QColor& stroke,
                                           int ms = kWait) {
    testing::AssertionResult shown = testing::AssertionFailure();
    WaitFor([&] { return static_cast<bool>(shown = CurveShown(Grab(graph), range, f, stroke)); }, ms);
    return shown;
}

}  // namespace userpath
