#pragma once

#include "surface3d/surfacecamera.h"

#include <QSize>
#include <QString>

class QPainter;

namespace surface3d {

// The text of a bound: four significant digits, "." as decimal mark.
QString BoundText(double value);

// Ticks, the low and high numbers and the name of each axis, along the box edge of that axis that
// stands lowest on the picture (x and y) or furthest left (z), pointing away from the picture's centre.
void PaintBoxLabels(QPainter& painter, const SurfaceProjection& projection, const Box3& box, QSize size);

}  // namespace surface3d
