#pragma once

#include "tests/plot/curves/recordingcanvas.h"

#include <QLineF>
#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Checks of recorded strokes against the true curve: the strokes follow every point of the curve,
// and run nowhere away from it. The counterparts of the ink checks on a picture.

// The first point along the strokes, every half pixel within the picture, that `away` finds away
// from the curve, described; nothing when there is none.
inline std::optional<std::string> StrayStroke(const RecordingCanvas& canvas, QSizeF picture,
                                              const std::function<bool(QPointF)>& away) {
    for (const QLineF& piece : canvas.Pieces()) {
        const int steps = static_cast<int>(std::ceil(piece.length() * 2)) + 1;
        for (int k = 0; k <= steps; ++k) {
            const QPointF p = piece.pointAt(static_cast<double>(k) / steps);
            if (p.x() < 0 || p.y() < 0 || p.x() > picture.width() || p.y() > picture.height()) continue;
            if (away(p))
                return "stroke away from the curve at " + std::to_string(p.x()) + "," + std::to_string(p.y());
        }
    }
    return std::nullopt;
}

// The first of the points (pixels) inside the picture, a pixel in from its edges, with no stroke
// within `radius` pixels, described; nothing when the strokes follow them all.
inline std::optional<std::string> GapInStrokes(const RecordingCanvas& canvas, QSizeF picture,
                                               const std::vector<QPointF>& points, double radius) {
    // the pieces by the cells of a coarse grid they pass, for the nearby pieces of a point
    constexpr double kCell = 8;
    const int columns = static_cast<int>(picture.width() / kCell) + 1;
    const int rows = static_cast<int>(picture.height() / kCell) + 1;
    std::vector<std::vector<QLineF>> cells(static_cast<std::size_t>(columns * rows));
    const auto cellOf = [&](double v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, count - 1);
    };
    for (const QLineF& piece : canvas.Pieces()) {
        const int left = cellOf(std::min(piece.x1(), piece.x2()) - radius, columns);
        const int right = cellOf(std::max(piece.x1(), piece.x2()) + radius, columns);
        const int top = cellOf(std::min(piece.y1(), piece.y2()) - radius, rows);
        const int bottom = cellOf(std::max(piece.y1(), piece.y2()) + radius, rows);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column)
                cells[static_cast<std::size_t>(row * columns + column)].push_back(piece);
        }
    }
    for (const QPointF& p : points) {
        if (p.x() < 1 || p.y() < 1 || p.x() > picture.width() - 1 || p.y() > picture.height() - 1) continue;
        const std::vector<QLineF>& near =
            cells[static_cast<std::size_t>(cellOf(p.y(), rows) * columns + cellOf(p.x(), columns))];
        const bool followed = std::any_of(
            near.begin(), near.end(), [&](const QLineF& piece) { return DistanceTo(piece, p) <= radius; });
        if (!followed) return "no stroke near " + std::to_string(p.x()) + "," + std::to_string(p.y());
    }
    return std::nullopt;
}
