#pragma once

#include "plot/curves/curvesampler.h"

#include <QPointF>
#include <QSizeF>

namespace plot {

// Whether p and q lie at most `pixels` apart.
bool WithinPixels(QPointF p, QPointF q, double pixels);

// The old rule against jumps: one point in the top eighth of a picture `height` pixels high and the
// other in the bottom eighth are never joined.
bool CrossesPicture(double row1, double row2, double height);

// Whether a segment is worth the continuity test: it is long enough to hide a jump and at least
// part of it may be visible (both ends beyond the same edge of the view are never seen).
bool NeedsContinuityCheck(QPointF p1, QPointF p2, QSizeF view);

// Whether the curve runs without a break from parameter a (pixel pa) to b (pixel pb). A short
// bisection follows the half with the larger jump: a smooth curve soon looks straight there, while
// at a pole or a step the jump never shrinks, or the formula fails inside.
bool JoinsContinuously(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb);

}  // namespace plot
