/*
 * Turns a layer drawn on transparency into stored runs of its painted pixels and lays them back
 * over a picture. The constructor works in two passes. First it finds stretches at least kLongRun
 * rows long down each column, copies them out as column runs and clears them in its own copy of
 * the layer. Then it scans the rows of what remains, splitting each painted span into blended runs
 * and copied runs of at least kLongRun opaque pixels. All runs index into one shared pixel vector;
 * LayOver writes the row runs first, then the column runs.
 */
#include "plot/render/pixelruns.h"

#include "plot/render/pixelblend.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace plot {

namespace {

// The first pixel of a row from x on that is not fully transparent, or width when there is none.
int NextPainted(const QRgb* line, int x, int width) {
#ifdef __SSE2__
    // Sixteen pixels at a time while they are all transparent.
    const __m128i zero = _mm_setzero_si128();
    const auto load = [line](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at)); };
    for (; x + 16 <= width; x += 16) {
        const __m128i any =
            _mm_or_si128(_mm_or_si128(load(x), load(x + 4)), _mm_or_si128(load(x + 8), load(x + 12)));
        // cmpeq sets a lane to all ones where it is zero, so a mask below 0xFFFF means one of the
        // sixteen pixels is painted and the scalar loop finds which.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) != 0xFFFF) break;
    }
#endif
    // Only a pixel equal to 0 counts as transparent.
    while (x < width && line[x] == 0)
        ++x;
    return x;
}

// The shortest stretch that gets a run of its own, whether down a column or of opaque pixels along
// a row.
constexpr int kLongRun = 16;

bool Opaque(QRgb pixel) {
    return qAlpha(pixel) == 255;
}

}  // namespace

PixelRuns::PixelRuns(QImage layer) {
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    size_ = layer.size();
    const int width = layer.width();
    const int height = layer.height();
    // Long stretches down a column are taken out first; each column's current stretch runs from
    // top to last.
    std::vector<int> top(static_cast<std::size_t>(width), 0);
    // -2 marks a column with no painted pixel yet: it never equals row - 1, and closing it gives a
    // length below 1, so nothing is kept.
    std::vector<int> last(static_cast<std::size_t>(width), -2);
    struct Stretch {
        int column;
        int top;
        int length;
    };
    std::vector<Stretch> stretches;
    // Keeps the column's current stretch when it spans at least kLongRun rows. With top 3 and last
    // 18, the length is 18 - 3 + 1 = 16, which is kept.
    const auto close = [&](int x) {
        const auto column = static_cast<std::size_t>(x);
        const int length = last[column] - top[column] + 1;
        if (length >= kLongRun) stretches.push_back({x, top[column], length});
    };
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(row));
        // x + 1 steps past the painted pixel just recorded.
        for (int x = NextPainted(line, 0, width); x < width; x = NextPainted(line, x + 1, width)) {
            const auto column = static_cast<std::size_t>(x);
            // A gap above this pixel ends the column's previous stretch and starts a new one at
            // this row.
            if (last[column] != row - 1) {
                close(x);
                top[column] = row;
            }
            last[column] = row;
        }
    }
    // Stretches still open at the bottom are closed here.
    for (int x = 0; x < width; ++x)
        close(x);
    // Their pixels leave the layer, so the row pass below sees only what no column run holds.
    for (const Stretch& stretch : stretches)
        TakeColumn(layer, stretch.column, stretch.top, stretch.length);

    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(row));
        // The search goes on from x itself, because x has already been moved to end, a transparent
        // pixel or the width.
        for (int x = NextPainted(line, 0, width); x < width; x = NextPainted(line, x, width)) {
            int end = x;
            while (end < width && line[end] != 0)
                ++end;
            // Long opaque stretches are copied when laid over; the rest is blended, which leaves an
            // opaque pixel as it is, so short stretches need no runs of their own.
            while (x < end) {
                int opaqueStart = x;
                int opaqueEnd = x;
                // Looks for kLongRun opaque pixels in a row: a non-opaque pixel moves the start
                // past itself, and the search stops once the window is full. With x to x+4
                // translucent and x+5 to x+40 opaque, the start becomes x+5 and the end x+21; the
                // while below then extends the end to x+41.
                for (int i = x; i < end && opaqueEnd - opaqueStart < kLongRun; ++i) {
                    if (!Opaque(line[i])) opaqueStart = i + 1;
                    opaqueEnd = i + 1;
                }
                // Without such a stretch, the whole rest of the span becomes one blended run.
                if (opaqueEnd - opaqueStart < kLongRun) opaqueStart = opaqueEnd = end;
                while (opaqueEnd < end && Opaque(line[opaqueEnd]))
                    ++opaqueEnd;
                // The pixels before the opaque stretch are blended and the stretch itself is
                // copied; an empty range adds nothing, and x moves past the stretch to look for
                // another one.
                Add(row, x, opaqueStart, false, line);
                Add(row, opaqueStart, opaqueEnd, true, line);
                x = opaqueEnd;
            }
        }
    }
}

void PixelRuns::Add(int row, int start, int end, bool opaque, const QRgb* line) {
    if (end <= start) return;
    // first is taken before the pixels are appended, so it is the index of the run's first pixel.
    runs_.push_back({row, start, end - start, opaque, pixels_.size()});
    pixels_.insert(pixels_.end(), line + start, line + end);
}

void PixelRuns::TakeColumn(QImage& image, int column, int top, int length) {
    // The run's row is its top; its pixels go into pixels_ from top to bottom.
    columns_.push_back({top, column, length, false, pixels_.size()});
    // bits() on a non-const image detaches it, so clearing pixels here leaves the caller's picture
    // untouched.
    uchar* bits = image.bits();
    for (int row = top; row < top + length; ++row) {
        QRgb& pixel = reinterpret_cast<QRgb*>(bits + row * image.bytesPerLine())[column];
        pixels_.push_back(pixel);
        pixel = 0;
    }
}

void PixelRuns::LayOver(QImage& target) const {
    // The runs' positions and premultiplied pixels fit only a picture of this layer's size and
    // format.
    if (target.size() != size_ || target.format() != QImage::Format_ARGB32_Premultiplied) return;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (const Run& run : runs_) {
        QRgb* out = reinterpret_cast<QRgb*>(bits + run.row * stride) + run.column;
        const QRgb* in = pixels_.data() + run.first;
        if (run.opaque) {
            // A plain copy gives what blending would, since blending leaves an opaque pixel as it
            // is.
            std::copy(in, in + run.length, out);
            continue;
        }
        BlendOver(in, out, run.length);
    }
    // Column pixels lie a stride apart in the target, so they are blended one at a time.
    for (const Run& run : columns_) {
        uchar* out = bits + run.row * stride + run.column * qsizetype{sizeof(QRgb)};
        const QRgb* in = pixels_.data() + run.first;
        for (int i = 0; i < run.length; ++i, out += stride) {
            QRgb* pixel = reinterpret_cast<QRgb*>(out);
            *pixel = BlendPixelOver(in[i], *pixel);
        }
    }
}

}  // namespace plot
