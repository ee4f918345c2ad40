#pragma once

#include <QAbstractSlider>

#include <optional>

namespace platform {

// The scroll notification codes that slider panes report, with the values of the platform's
// scroll-bar messages, so that handlers can keep their tables of codes.
enum class ScrollCode {
    LineLeft = 0,
    LineRight = 1,
    PageLeft = 2,
    PageRight = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Left = 6,
    Right = 7,
    EndScroll = 8,
};

// The code for one of Qt's slider actions; none for SliderNoAction.
std::optional<ScrollCode> scrollCodeFor(QAbstractSlider::SliderAction action);

}  // namespace platform
