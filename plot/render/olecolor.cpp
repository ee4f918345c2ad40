/*
 * Converts between OLE colours and QColor. An OLE colour holds red in its low byte, green in the
 * next byte and blue in the third; opacity becomes QColor's alpha.
 */
#include "plot/render/olecolor.h"

#include <algorithm>
#include <cmath>

namespace plot {

QColor ToQColor(engine::OleColor color, double opacity) {
    // A NaN or infinite opacity gives an opaque colour.
    const double alpha = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    QColor result(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

engine::OleColor ToOleColor(const QColor& color) {
    return static_cast<engine::OleColor>(color.red()) | static_cast<engine::OleColor>(color.green()) << 8 |
           static_cast<engine::OleColor>(color.blue()) << 16;
}

}  // namespace plot
