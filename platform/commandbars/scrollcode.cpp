/*
 * Maps Qt slider actions to the pane scroll codes. ThumbPosition and EndScroll are never produced
 * here, and SliderNoAction yields no code.
 */
#include "platform/commandbars/scrollcode.h"

namespace platform {

std::optional<ScrollCode> scrollCodeFor(QAbstractSlider::SliderAction action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollCode::LineLeft;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollCode::LineRight;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollCode::PageLeft;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollCode::PageRight;
        case QAbstractSlider::SliderMove:
            return ScrollCode::ThumbTrack;
        case QAbstractSlider::SliderToMinimum:
            return ScrollCode::Left;
        case QAbstractSlider::SliderToMaximum:
            return ScrollCode::Right;
        // Falls through to nullopt; callers take no code as "report nothing".
        case QAbstractSlider::SliderNoAction:
            break;
    }
    return std::nullopt;
}

}  // namespace platform
