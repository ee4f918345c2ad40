#pragma once

#include "plot/plot.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

// Curve tests draw on a 512 x 512 widget over -10..10 (25.6 pixels per unit, origin at 256, 256)
// with nothing but the curves: no grid, axes, numbers, ticks or frame.
inline void ShowCurvesOnly(Plot& plot) {
    plot.resize(512, 512);
    plot.setShowGrid(false);
    plot.setShowAxis(false);
    plot.setShowNumbers(false);
    plot.setShowTips(false);
    plot.setShowOuterFrame(false);
}

inline double Column(double x) {
    return 256 + x * 25.6;
}
inline double Row(double y) {
    return 256 - y * 25.6;
}

// Colour classes with room for antialiasing.
inline bool IsRed(const QColor& c) {
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}
// A thin red line's ink where it covers at least a third of the pixel, as a line between two
// pixel columns covers each.
inline bool IsReddish(const QColor& c) {
    return c.red() > 180 && c.green() < 170 && c.blue() < 170;
}
inline bool IsGreen(const QColor& c) {
    return c.green() > 150 && c.red() < 120 && c.blue() < 120;
}
inline bool IsWhite(const QColor& c) {
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}
inline bool IsGrey(const QColor& c) {
    return c.red() > 60 && c.red() < 200 && std::abs(c.red() - c.green()) < 20 &&
           std::abs(c.red() - c.blue()) < 20;
}

// Whether any pixel of the rectangle (clipped to the picture) satisfies the test.
inline bool AnyIn(const QImage& image, QRect area, const std::function<bool(const QColor&)>& test) {
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y))) return true;
        }
    }
    return false;
}

// A square of the given radius round a pixel.
inline QRect Around(double x, double y, int radius = 2) {
    return QRect(static_cast<int>(x) - radius, static_cast<int>(y) - radius, 2 * radius + 1, 2 * radius + 1);
}
