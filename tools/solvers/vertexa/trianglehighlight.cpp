/*
 * Maps each pointer source to the strokes drawn red: one stroke for each side or angle box, and
 * both right-angle strokes for the right angle's label.
 */
#include "tools/solvers/vertexa/trianglehighlight.h"

namespace vertexa {

SegmentHighlight HighlightFor(HighlightSource source) {
    // Value-initialized, so every stroke not set below stays false and is drawn black.
    SegmentHighlight red{};
    switch (source) {
        case HighlightSource::SideA:
            red[kSegmentA] = true;
            break;
        case HighlightSource::SideB:
            red[kSegmentB] = true;
            break;
        case HighlightSource::SideC:
            red[kSegmentC] = true;
            break;
        case HighlightSource::AngleA:
            red[kAngleMarkA] = true;
            break;
        case HighlightSource::AngleB:
            red[kAngleMarkB] = true;
            break;
        case HighlightSource::RightAngle:
            red[kRightMarkTop] = true;
            red[kRightMarkSide] = true;
            break;
    }
    return red;
}

SegmentHighlight InitialHighlight() {
    return HighlightFor(HighlightSource::SideA);
}

}  // namespace vertexa
