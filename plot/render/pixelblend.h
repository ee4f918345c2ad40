#pragma once

#include <QRgb>

namespace plot {

// Source-over of premultiplied ARGB pixels, with the painter's own arithmetic: each pixel of `out`
// becomes in + out * (255 - alpha of in) / 255, which leaves an opaque pixel of in as it is.
void BlendOver(const QRgb* in, QRgb* out, int length);

// A premultiplied pixel times alpha / 255, rounded as the painter rounds it.
inline QRgb ByteMul(QRgb x, unsigned alpha) {
    unsigned redBlue = (x & 0xff00ffU) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
    unsigned alphaGreen = ((x >> 8) & 0xff00ffU) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ffU) + 0x800080U) & 0xff00ff00U;
    return alphaGreen | redBlue;
}

// BlendOver for one pixel: the blended pixel.
inline QRgb BlendPixelOver(QRgb in, QRgb out) {
    return qAlpha(in) == 255 ? in : in + ByteMul(out, qAlpha(~in));
}

}  // namespace plot
