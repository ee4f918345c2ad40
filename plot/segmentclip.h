#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace plot {

// The part of a segment inside `view` (Liang-Barsky), or nothing when none of it is. Curves go
// through this before they are drawn, so far-off end points never reach the painter.
std::optional<QLineF> ClipSegment(QLineF segment, QRectF view);

}  // namespace plot
