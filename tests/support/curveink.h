#pragma once

#include "plot/render/viewrange.h"
#include "tests/support/curvepixels.h"

#include <QImage>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

// Checks of a drawn curve against the true one: ink follows every point of the curve, and there is
// no ink away from it.

// What a picture of W x H pixels shows: the world range it maps.
struct PictureRange {
    plot::ViewRange range;
    int width, height;

    QPointF ToPixel(double x, double y) const {
        return {(x - range.xMin) * width / range.Width(), (range.yMax - y) * height / range.Height()};
    }
    QPointF ToWorld(QPointF pixel) const {
        return {range.xMin + pixel.x() * range.Width() / width,
                range.yMax - pixel.y() * range.Height() / height};
    }
};

// The line through (x, y) in the direction (dx, dy), world units.
struct StraightLine {
    double x, y, dx, dy;
};

// sin(x)=cos(y): the lines x+y = pi/2 + 2k*pi and x-y = pi/2 + 2k*pi.
inline std::vector<StraightLine> SineCosineLines() {
    std::vector<StraightLine> lines;
    for (int k = -5; k <= 5; ++k) {
        const double c = std::numbers::pi / 2 + 2 * k * std::numbers::pi;
        lines.push_back({c, 0, 1, -1});
        lines.push_back({c, 0, 1, 1});
    }
    return lines;
}

// Points of the lines half a pixel apart, in pixels.
inline std::vector<QPointF> PointsAlong(const PictureRange& range, const std::vector<StraightLine>& lines) {
    std::vector<QPointF> points;
    const double span = 2.0 * std::hypot(range.width, range.height);
    for (const StraightLine& l : lines) {
        const QPointF a = range.ToPixel(l.x, l.y);
        const QPointF d = range.ToPixel(l.x + l.dx, l.y + l.dy) - a;
        const QPointF unit = d / std::hypot(d.x(), d.y());
        // from the foot of the perpendicular from the picture's centre, both ways
        const QPointF centre(range.width / 2.0, range.height / 2.0);
        const QPointF v = centre - a;
        const QPointF foot = a + unit * (v.x() * unit.x() + v.y() * unit.y());
        for (double t = -span; t <= span; t += 0.5)
            points.push_back(foot + unit * t);
    }
    return points;
}

// Distance in pixels from the pixel point p to the nearest of the lines.
inline double PixelDistance(const PictureRange& range, const std::vector<StraightLine>& lines, QPointF p) {
    double nearest = 1e300;
    for (const StraightLine& l : lines) {
        const QPointF a = range.ToPixel(l.x, l.y);
        const QPointF d = range.ToPixel(l.x + l.dx, l.y + l.dy) - a;
        const QPointF v = p - a;
        nearest = std::min(nearest, std::abs(d.x() * v.y() - d.y() * v.x()) / std::hypot(d.x(), d.y()));
    }
    return nearest;
}

// Whether f(x, y) keeps its sign over the square two pixels round the pixel point p: the curve
// f = 0 passes nowhere near.
inline bool NoZeroNear(const PictureRange& range, const std::function<double(double, double)>& f, QPointF p) {
    bool negative = false;
    bool positive = false;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            const QPointF w = range.ToWorld(p + QPointF(i, j));
            const double v = f(w.x(), w.y());
            negative = negative || v <= 0;
            positive = positive || v >= 0;
        }
    }
    return !(negative && positive);
}

// The first ink pixel that `away` finds away from the curve, described; nothing when there is none.
inline std::optional<std::string> StrayInk(const QImage& image, const std::function<bool(QPointF)>& away) {
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (IsReddish(image.pixelColor(column, row)) && away(QPointF(column + 0.5, row + 0.5)))
                return "ink away from the curve at " + std::to_string(column) + "," + std::to_string(row);
        }
    }
    return std::nullopt;
}

// The first of the points (pixels) inside the picture, a pixel in from its edges, with no ink within
// `radius` pixels, described; nothing when the ink follows them all.
inline std::optional<std::string> GapInInk(const QImage& image, const std::vector<QPointF>& points,
                                           double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const auto inked = [&](QPointF p) {
        for (int row = static_cast<int>(p.y()) - reach; row <= static_cast<int>(p.y()) + reach; ++row) {
            for (int column = static_cast<int>(p.x()) - reach; column <= static_cast<int>(p.x()) + reach;
                 ++column) {
                if (column < 0 || row < 0 || column >= image.width() || row >= image.height()) continue;
                if (std::hypot(column + 0.5 - p.x(), row + 0.5 - p.y()) > radius) continue;
                if (IsReddish(image.pixelColor(column, row))) return true;
            }
        }
        return false;
    };
    for (const QPointF& p : points) {
        if (p.x() < 1 || p.y() < 1 || p.x() > image.width() - 1 || p.y() > image.height() - 1) continue;
        if (!inked(p)) return "no ink near " + std::to_string(p.x()) + "," + std::to_string(p.y());
    }
    return std::nullopt;
}
