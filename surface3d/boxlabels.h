#pragma once

#include "surface3d/surfacecamera.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QFont;
class QPainter;

namespace surface3d {

// The smallest round step (1, 2 or 5 times a power of ten) that cuts low..high into at most `most`
// parts (at least one); 0 for an interval that is empty or not finite.
double RoundStep(double low, double high, int most);
// The multiples of the step from low to high, both included; none for a step of 0.
std::vector<double> RoundSteps(double low, double high, double step);
// The text of one of those values: as many decimals as the step needs and no more, "." as decimal mark.
QString StepText(double value, double step);

// One tick of an axis on its labelled edge: where it sits (pixel x, pixel y and depth) and the way out
// from the box, in pixels.
struct BoxTick {
    int axis = 0;  // 0 x, 1 y, 2 z
    Point3 at;
    QPointF out;
};

// One text beside the box: a number of an axis or the axis' name, and where it lands on the picture.
struct BoxLabel {
    int axis = 0;
    QString text;
    bool name = false;  // the axis' name, drawn bold
    QPointF baseline;   // where the text's baseline starts
    QRectF rect;        // what the text covers
};

struct BoxLabels {
    std::vector<BoxTick> ticks;
    std::vector<BoxLabel> labels;
};

// Whether a point of a box edge (pixel x, pixel y and depth) is seen, not hidden behind the surface.
using EdgePointSeen = std::function<bool(const Point3&)>;

// The ticks, numbers and name of each axis along one of its edges on the box's outline that no other
// edge hides (the lowest on the picture for x and y, the furthest left for z), pointing away from the
// box. The numbers are round steps, one per tick, as many as the edge's length on the picture leaves
// room for, and at least two where a finer step brings them; a number is left out where it would leave
// the picture, come near another text, or lie nearer another edge of the box than its own (as at a
// corner that two edges share; an edge hidden behind its own, as on a face seen edge-on, does not count). A
// tick whose point on the edge is not `seen` is left out with its number, as the edge is hidden there; a name
// is left out when the middle of its edge is not seen, and otherwise moved on until it is clear of the
// numbers. `font` is the numbers'.
BoxLabels LayOutBoxLabels(const SurfaceProjection& projection, const Box3& box, QSize size, const QFont& font,
                          const EdgePointSeen& seen = {});

// The ticks and labels laid out above, in the painter's font.
void PaintBoxLabels(QPainter& painter, const SurfaceProjection& projection, const Box3& box, QSize size,
                    const EdgePointSeen& seen = {});

}  // namespace surface3d
