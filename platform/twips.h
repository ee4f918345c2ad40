#pragma once

#include <QRect>

#include "platform/twipsrect.h"

namespace platform {

// A rectangle in twips as the pixels a widget is placed at.
inline QRect PixelRect(const TwipsRect& r) {
    return {PixelsFromTwips(r.left), PixelsFromTwips(r.top), PixelsFromTwips(r.width),
            PixelsFromTwips(r.height)};
}

}  // namespace platform
