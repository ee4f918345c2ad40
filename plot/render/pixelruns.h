#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <vector>

namespace plot {

// The pixels of a premultiplied ARGB picture that are not fully transparent, kept as runs along its
// rows, and down its columns where a narrow upright stroke would give a short run in every row. Laying them
// over another picture of the same size blends them source-over with the painter's own arithmetic, so a layer
// drawn once on transparency and laid over a picture gives the pixels that drawing the layer's content on
// that picture gives, at the cost of its pixels alone.
class PixelRuns {
  public:
    PixelRuns() = default;
    explicit PixelRuns(QImage layer);

    // Blends the runs onto `target`, a premultiplied ARGB picture; nothing when its size differs.
    void LayOver(QImage& target) const;

  private:
    struct Run {
        int row;
        int column;
        int length;
        bool opaque;        // every pixel opaque, so laying it over is a copy
        std::size_t first;  // index of its first pixel in pixels_
    };

    // Adds the pixels from start to end of a row as a run, unless there are none.
    void Add(int row, int start, int end, bool opaque, const QRgb* line);
    // Takes the pixels of a column from row `top` down as a column run, leaving transparency.
    void TakeColumn(QImage& image, int column, int top, int length);

    QSize size_;
    std::vector<Run> runs_;
    std::vector<Run> columns_;  // runs down a column
    std::vector<QRgb> pixels_;
};

}  // namespace plot
