#pragma once

#include <QRect>

#include "platform/twips.h"
#include "tools/analysis/windowgeometry.h"

namespace analysis {

// A place in twips as pixels; sizes below zero become zero.
inline QRect PixelRect(const TwipRect& place) {
    using platform::PixelsFromTwips;
    const int width = PixelsFromTwips(place.width);
    const int height = PixelsFromTwips(place.height);
    return {PixelsFromTwips(place.left), PixelsFromTwips(place.top), width > 0 ? width : 0,
            height > 0 ? height : 0};
}

}  // namespace analysis
