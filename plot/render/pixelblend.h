#pragma once

#include <QRgb>

namespace plot {

// Source-over of premultiplied ARGB pixels, with the painter's own arithmetic: each pixel of `out`
// becomes in + out * (255 - alpha of in) / 255, which leaves an opaque pixel of in as it is.
void BlendOver(const QRgb* in, QRgb* out, int length);

}  // namespace plot
