#pragma once

#include "plot/curves/curvesampler.h"
#include "plot/curves/domainedge.h"

#include <QSizeF>

#include <functional>

namespace plot {

// A curve's middle within this many pixels of its chord's middle is drawn straight.
inline constexpr double kBendPixels = 1.0;
// The largest turn, in radians, between the two halves of a piece on screen that is drawn straight
// where the turn is watched: about eight degrees, which no pen shows as a corner.
inline constexpr double kLargestTurn = 0.15;

// Whether the way from a through m to b turns by no more than kLargestTurn on screen, or is too short
// (under a pixel) for a corner to show.
bool TurnsGently(QPointF a, QPointF m, QPointF b);
// Halvings of one piece of a curve that bends away from its chord.
inline constexpr int kBendHalvings = 16;

// The curve between two points of one branch, split at its middle while it bends away from the
// straight line (near a pole a few samples bend a long way), up to kBendHalvings deep. Short pieces
// and pieces beyond one edge of the `view` are not split; a failed middle leaves the piece
// straight. With `quarters` (the curves whose samples may lie anywhere on screen: parametric ones), a
// long piece is straight only when its quarter points lie on the chord as well (an S-bend puts its
// middle there), and a short one when its middle does; and either only where its two halves turn
// gently, however small the piece is on screen. `piece` gets the straight pieces in order, each
// starting where the one before ended.
void FollowBends(const CurveSampler& sample, CurvePoint from, CurvePoint to, QSizeF view,
                 const std::function<void(CurvePoint, CurvePoint)>& piece, bool quarters = false);

}  // namespace plot
