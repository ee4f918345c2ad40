/*
 * Stores a transparent layer as horizontal runs of non-empty pixels and lays them over same-sized
 * premultiplied images. The constructor skips fully transparent pixels and splits runs where
 * opacity changes. LayOver copies the opaque runs and blends the translucent ones source-over, so
 * redrawing a layer costs only its visible pixels.
 */
#include "plot/pixelruns.h"

#include <algorithm>

namespace {

// A premultiplied pixel times alpha / 255, rounded as the painter rounds it.
QRgb ByteMul(QRgb x, unsigned a) {
    // Red and blue sit 16 bits apart, so both channels are multiplied and rounded in one 32-bit
    // word.
    unsigned t = (x & 0xff00ffU) * a;
    // The sum t + (t >> 8) + 0x80, shifted right by 8, rounds a product to the nearest division by
    // 255 for each channel.
    t = (t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8;
    t &= 0xff00ffU;
    // Alpha and green are shifted down and handled the same way, then masked back into their
    // places.
    x = ((x >> 8) & 0xff00ffU) * a;
    x = x + ((x >> 8) & 0xff00ffU) + 0x800080U;
    x &= 0xff00ff00U;
    return x | t;
}

bool Opaque(QRgb pixel) {
    return qAlpha(pixel) == 255;
}

}  // namespace

PixelRuns::PixelRuns(const QImage& layer) {
    // Working in premultiplied form makes a fully transparent pixel exactly 0, which is what the
    // scan below skips.
    const QImage image = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    size_ = image.size();
    const int width = image.width();
    for (int row = 0; row < image.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int x = 0; x < width;) {
            // Pixels equal to 0 change nothing when laid over, so they are left out of every run.
            while (x < width && line[x] == 0)
                ++x;
            if (x == width) break;
            // A run is opaque or translucent throughout, so laying it over either copies or blends.
            const bool opaque = Opaque(line[x]);
            const int start = x;
            while (x < width && line[x] != 0 && Opaque(line[x]) == opaque)
                ++x;
            // `first` is the run's offset in pixels_, taken before its pixels are appended. For
            // example, a row 0, A, B, h, 0, with A and B opaque and h translucent, gives runs
            // (column 1, length 2, opaque) and (column 3, length 1, translucent).
            runs_.push_back({row, start, x - start, opaque, pixels_.size()});
            pixels_.insert(pixels_.end(), line + start, line + x);
        }
    }
}

void PixelRuns::LayOver(QImage& target) const {
    // A target of another size or format is left untouched, without any report.
    if (target.size() != size_ || target.format() != QImage::Format_ARGB32_Premultiplied) return;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (const Run& run : runs_) {
        QRgb* out = reinterpret_cast<QRgb*>(bits + run.row * stride) + run.column;
        const QRgb* in = pixels_.data() + run.first;
        // Source-over with an opaque source equals the source, so a plain copy gives the same
        // pixels.
        if (run.opaque) {
            std::copy(in, in + run.length, out);
            continue;
        }
        // Premultiplied source-over: out = in + out × (255 − alpha_in) / 255. qAlpha(~in) gives
        // that 255 − alpha.
        for (int i = 0; i < run.length; ++i)
            out[i] = in[i] + ByteMul(out[i], qAlpha(~in[i]));
    }
}
