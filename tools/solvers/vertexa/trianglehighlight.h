#pragma once

#include <array>

namespace vertexa {

// The seven strokes of the triangle figure.
enum Segment : int {
    kSegmentA,      // side a, from A down to C
    kSegmentB,      // side b, from C across to B
    kSegmentC,      // the hypotenuse c
    kRightMarkTop,  // the two strokes of the right-angle mark at C
    kRightMarkSide,
    kAngleMarkA,  // the arc marks of the angles at A and B
    kAngleMarkB,
    kSegmentCount
};

// What the pointer is over: one of the five boxes or the fixed right angle's label.
enum class HighlightSource { SideA, SideB, SideC, AngleA, AngleB, RightAngle };

using SegmentHighlight = std::array<bool, kSegmentCount>;

// The strokes drawn red for a source; all others are black.
SegmentHighlight HighlightFor(HighlightSource source);

// Side a is red until the pointer first points elsewhere.
SegmentHighlight InitialHighlight();

}  // namespace vertexa
