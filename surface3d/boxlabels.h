#pragma once

#include "surface3d/surfacecamera.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QFont;
class QPainter;

namespace surface3d {

// The text of a bound: four significant digits, "." as decimal mark.
QString BoundText(double value);

// One text beside the box: a bound of an axis or the axis' name, and where it lands on the picture.
struct BoxLabel {
    int axis = 0;  // 0 x, 1 y, 2 z
    QString text;
    bool name = false;  // the axis' name, drawn bold
    QPointF baseline;   // where the text's baseline starts
    QRectF rect;        // what the text covers
};

// The low and high numbers and the name of each axis, along the box edge of that axis that stands
// lowest on the picture (x and y) or furthest left (z), away from the picture's centre, each kept on
// the picture. A text that would cover one placed before it (as at a corner two labelled edges share)
// moves on past the end of its edge (outward when the edge is seen end-on) until it is clear, failing
// that outward, inward, or to the nearest clear place. `font` is the numbers'.
std::vector<BoxLabel> LayOutBoxLabels(const SurfaceProjection& projection, const Box3& box, QSize size,
                                      const QFont& font);

// The ticks of the labelled edges and the labels above, in the painter's font.
void PaintBoxLabels(QPainter& painter, const SurfaceProjection& projection, const Box3& box, QSize size);

}  // namespace surface3d
