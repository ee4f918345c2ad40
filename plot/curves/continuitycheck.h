#pragma once

#include "plot/curves/curvesampler.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace plot {

// Ends closer than this along the curve's jump axis, in pixels, and no further apart than a short
// segment, are joined without a test: no jump can hide between them. A longer segment may hide a
// pole between samples of the same height.
inline constexpr double kJoinedPixels = 1.0;
inline constexpr double kShortSegment = 4.0;

// Which way a jump of a curve shows: up or down for a curve of x (its samples lie a step apart
// sideways whether it jumps or not), sideways for a curve of y, either way for the others.
enum class JumpAxis { Both, Rows, Columns };

// Whether p and q, neighbours on a curve, are as good as joined: closer than a pixel along the axis
// and a short segment apart.
bool CloseEnough(QPointF p, QPointF q, JumpAxis axis);

// Whether p and q lie at most `pixels` apart.
inline bool WithinPixels(QPointF p, QPointF q, double pixels) {
    const QPointF d = q - p;
    return QPointF::dotProduct(d, d) <= pixels * pixels;
}

// The old rule against jumps: one point in the top eighth of a picture `height` pixels high and the
// other in the bottom eighth are never joined.
inline bool CrossesPicture(double row1, double row2, double height) {
    const double top = height / 8.0;
    const double bottom = 7.0 * height / 8.0;
    return (row1 <= top && row2 >= bottom) || (row2 <= top && row1 >= bottom);
}

// Whether a segment is worth the continuity test: its ends lie a pixel apart or more, so that a jump
// may hide between them, and at least part of it may be visible (both ends beyond the same edge of the view
// are never seen).
bool NeedsContinuityCheck(QPointF p1, QPointF p2, QSizeF view, JumpAxis axis = JumpAxis::Both);

// Whether a jump from p to q, from beforeP to beforeQ one halving earlier, has settled: its ends lie
// within a sliver of a pixel across and it no longer shrinks (a step), so halving on is no use.
bool JumpSettled(QPointF p, QPointF q, QPointF beforeP, QPointF beforeQ);

// The first halving of a continuity check: its middle sample, at a + (b - a) / 2, and whether the
// check followed the first half (the other half it only checked where it hinted at a jump).
struct FirstHalving {
    std::optional<QPointF> middle;
    bool firstFollowed = false;
};

// Whether the curve runs without a break from parameter a (pixel pa) to b (pixel pb). A bisection
// follows the half with the larger jump until its ends lie closer than a pixel along the axis, so that a jump
// is judged at its own scale, however small: on a smooth curve the jump halves with each step, while at a
// pole or a step it never shrinks, or the formula fails inside. Nothing short of that settles it: a middle
// sample on the chord is no proof (a staircase of two treads puts it there). A half set aside whose halving
// was more uneven than the curve's bend explains is followed as well, toward the jump it hints at: a jump
// against the way a steep curve goes leaves its half the one with the smaller step. The first halving goes
// to `first` when asked for.
bool JoinsContinuously(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb,
                       FirstHalving* first = nullptr, JumpAxis axis = JumpAxis::Both);

// Whether the continuity check of a stretch from pa to pb with its middle at pm follows the first half:
// the one with the larger step along the axis.
bool FollowsFirstHalf(QPointF pa, QPointF pm, QPointF pb, JumpAxis axis);

// Whether the curve runs without a break from a to b where a break is known to lie close by, as
// JoinsContinuously tells, except that ends closer than a pixel settle nothing: a bisection must show
// the gap closing, as a jump against the way a steep curve goes leaves them close.
bool JoinsNearBreak(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb, JumpAxis axis);

// The steps, in pixels, of the segments on either side of one between regular samples, and of the
// one before that when known.
struct NeighbourSteps {
    QPointF before;
    QPointF after;
    std::optional<QPointF> earlier = std::nullopt;
};

// Whether the segment from pa to pb runs on as its neighbours do: its step lies within a quarter of a
// pixel of the mean of theirs, so that a jump of a pixel in it would show unless they jumped as well,
// and their steps differ by at most two pixels, so that the curve bends away from the chord by an
// eighth of a pixel at most. With the earlier step known, the step also lies within a quarter of a
// pixel of the one the three others foretell for a curve whose bend changes evenly: where the bend
// changes fast, a jump of the right size would otherwise pass for the step the mean foretells. On a
// curve known to be continuous next to it this stands in for the bisection.
bool RunsOnAsNeighbours(QPointF pa, QPointF pb, const NeighbourSteps& around);

}  // namespace plot
