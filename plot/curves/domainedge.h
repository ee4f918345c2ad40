#pragma once

#include "plot/curves/curvesampler.h"

#include <QPointF>

#include <optional>

namespace plot {

// A point of a curve at a parameter value.
struct CurvePoint {
    double at = 0;
    QPointF pixel;
};

// Where the curve's domain ends between a valid sample and a failed one: a bisection that keeps the
// valid side, so sqrt(x) reaches the origin and the halves of a circle reach the x-axis. Returns
// the valid point nearest the edge, or nothing when no valid point lies beyond `valid` itself.
std::optional<CurvePoint> FindDomainEdge(const CurveSampler& sample, CurvePoint valid, double failedAt);

}  // namespace plot
