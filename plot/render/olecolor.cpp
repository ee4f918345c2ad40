#include "plot/render/olecolor.h"

#include <algorithm>
#include <cmath>

namespace plot {

OleColor OleColorFromDouble(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < 0.0 || rounded > 4294967295.0) return 0;
    return static_cast<OleColor>(rounded);
}

QColor ToQColor(OleColor color, double opacity) {
    const double alpha = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    QColor result(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

OleColor ToOleColor(const QColor& color) {
    return static_cast<OleColor>(color.red()) | static_cast<OleColor>(color.green()) << 8 |
           static_cast<OleColor>(color.blue()) << 16;
}

}  // namespace plot
