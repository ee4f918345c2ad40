/*
 * Draws a plot onto a premultiplied ARGB picture with a QPainter kept open for the picture's
 * lifetime. Rectangle and Arc collect shapes into a path, which Fill paints with the current
 * source brush. Lines, polylines and text are drawn at once, cut or skipped when far outside, so
 * huge coordinates never reach the painter. PushGroup sends drawing to a transparent side picture
 * until PopGroup returns it as a brush pattern. TintColumns and LayOver write pixels directly
 * after making the painter's buffer unshared, and the pen and font last set are remembered per
 * painter so they are not set again.
 */
#include "plot/render/plotsurface.h"

#include "plot/render/olecolor.h"
#include "plot/render/pixelblend.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plot {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

bool Finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

void PreparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// The picture, `width` by `height`, grown by a margin on every side.
struct GrownPicture {
    double margin;
    double right;
    double bottom;
    GrownPicture(int width, int height, double margin)
        : margin(margin), right(width + margin), bottom(height + margin) {}
    bool Contains(double x, double y) const {
        return x >= -margin && x <= right && y >= -margin && y <= bottom;
    }
};

}  // namespace

PlotSurface::PlotSurface(int width, int height, QImage recycled, const QColor& start)
    : image_(std::move(recycled)), source_(Qt::black), fontColor_(Qt::black) {
    // Sizes below 1 become 1, so the picture is never null.
    const QSize size(std::max(1, width), std::max(1, height));
    // A recycled image is reused only when its size and format fit and no other QImage shares its
    // data; otherwise a new one is made.
    if (image_.size() != size || image_.format() != QImage::Format_ARGB32_Premultiplied ||
        !image_.isDetached()) {
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    // Every pixel gets the start colour, recycled or not, so nothing of an earlier drawing
    // remains.
    image_.fill(start);
    painter_.begin(&image_);
    PreparePainter(painter_);
}

PlotSurface::~PlotSurface() {
    // The group painter goes first, which ends its drawing on the group picture.
    groupPainter_.reset();
    if (painter_.isActive()) painter_.end();
}

QPainter& PlotSurface::Active() {
    // While a group is open, all drawing goes to the group picture.
    return groupPainter_ ? *groupPainter_ : painter_;
}

void PlotSurface::SetSourceColor(engine::OleColor color, double opacity) {
    source_ = QBrush(ToQColor(color, opacity));
}

void PlotSurface::SetSourcePattern(const QBrush& pattern) {
    source_ = pattern;
}

void PlotSurface::Paint() {
    QPainter& painter = Active();
    if (!painter.isActive()) return;
    const QPaintDevice* device = painter.device();
    // Fills the whole device of the active painter, which is the group picture while a group is
    // open.
    painter.fillRect(QRectF(0, 0, device->width(), device->height()), source_);
}

void PlotSurface::Rectangle(double x, double y, double width, double height) {
    if (!Finite(x, y) || !Finite(width, height)) return;
    // Rectangles are clipped to the picture grown by four times its width plus height on each
    // side. For 400 by 300 that is 2800 pixels beyond each edge, so huge sizes become bounded
    // paths.
    const double limit = 4.0 * (Width() + Height());
    const QRectF wanted(x, y, width, height);
    const QRectF bounds(-limit, -limit, 2 * limit + Width(), 2 * limit + Height());
    // normalized() turns a negative width or height into the same rectangle with positive sides,
    // which the intersection needs.
    path_.addRect(wanted.normalized().intersected(bounds));
}

void PlotSurface::Arc(double cx, double cy, double radius, double a0, double a1) {
    if (!Finite(cx, cy) || !Finite(radius, a0) || !std::isfinite(a1) || radius <= 0) return;
    // A circle that cannot touch the picture adds nothing, which also keeps huge values away.
    if (cx + radius < 0 || cy + radius < 0 || cx - radius > Width() || cy - radius > Height()) return;
    // A radius beyond the same limit as Rectangle's is dropped entirely, even when the circle
    // touches the picture.
    if (radius > 4.0 * (Width() + Height())) return;
    const QRectF box(cx - radius, cy - radius, 2 * radius, 2 * radius);
    // A sweep of a full turn or more, within 1e-9 radians, becomes a closed ellipse instead of an
    // arc.
    if (std::abs(a1 - a0) >= kFullTurn - 1e-9) {
        path_.addEllipse(box);
        return;
    }
    const double toDegrees = 180.0 / std::numbers::pi;
    // Angles are radians turning clockwise on screen; QPainterPath takes counter-clockwise
    // degrees, hence the negation. An a0 of pi/2 gives -90 degrees, the point straight below the
    // centre.
    path_.arcMoveTo(box, -a0 * toDegrees);
    path_.arcTo(box, -a0 * toDegrees, -(a1 - a0) * toDegrees);
}

void PlotSurface::Fill() {
    QPainter& painter = Active();
    if (painter.isActive()) painter.fillPath(path_, source_);
    // The path is cleared even when nothing could be painted, so the next shape starts empty.
    path_.clear();
}

void PlotSurface::TintColumns(const std::vector<ColumnRun>& runs, engine::OleColor color, double opacity) {
    // It writes pixels directly, so the painter's buffer must be unshared.
    if (!OwnBuffer()) return;
    // Columns beyond the runs' count or the picture's width are left alone.
    const int width = std::min(Width(), static_cast<int>(runs.size()));
    // One premultiplied tint pixel per column lets a whole span blend in one BlendOver call.
    const std::vector<QRgb> tint(static_cast<std::size_t>(std::max(width, 0)),
                                 qPremultiply(ToQColor(color, opacity).rgba()));
    const auto covers = [&](int column, int row) {
        const ColumnRun& run = runs[static_cast<std::size_t>(column)];
        return row >= run.top && row < run.end;
    };
    // Row by row, the spans of neighbouring columns whose runs cover the row.
    for (int row = 0; row < Height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int start = 0; start < width; ++start) {
            if (!covers(start, row)) continue;
            int end = start + 1;
            while (end < width && covers(end, row))
                ++end;
            BlendOver(tint.data(), line + start, end - start);
            start = end;
        }
    }
}

bool PlotSurface::LineInView(double& x1, double& y1, double& x2, double& y2, double margin) const {
    const GrownPicture view(Width(), Height(), margin);
    // Both ends inside: nothing to cut.
    if (view.Contains(x1, y1) && view.Contains(x2, y2)) return true;
    // Cohen-Sutherland against the picture grown by the margin. Each cut puts one coordinate exactly
    // on the bound, so a line along a row or column keeps its place however far its ends lie;
    // extended precision keeps the differences of huge ends finite.
    const long double xLow = -margin;
    const long double yLow = -margin;
    const long double xHigh = view.right;
    const long double yHigh = view.bottom;
    long double ax = x1, ay = y1, bx = x2, by = y2;
    const auto outside = [&](long double x, long double y) {
        return (x < xLow ? 1 : x > xHigh ? 2 : 0) | (y < yLow ? 4 : y > yHigh ? 8 : 0);
    };
    int codeA = outside(ax, ay);
    int codeB = outside(bx, by);
    // The loop gives up after four cuts; ends still outside then make the line count as out of
    // view.
    for (int cut = 0; cut < 4 && (codeA | codeB) != 0; ++cut) {
        // Both ends lie beyond the same side, so the line cannot cross the picture.
        if ((codeA & codeB) != 0) return false;
        const int code = codeA != 0 ? codeA : codeB;
        long double x = 0;
        long double y = 0;
        // 12 is 4 | 8, the above and below bits: such an end is cut against the top or bottom
        // bound.
        if ((code & 12) != 0) {
            y = (code & 8) != 0 ? yHigh : yLow;
            // by - ay is never zero here, since one end lies beyond this bound and the other does
            // not.
            x = ax + (bx - ax) * ((y - ay) / (by - ay));
        } else {
            x = (code & 2) != 0 ? xHigh : xLow;
            y = ay + (by - ay) * ((x - ax) / (bx - ax));
        }
        if (code == codeA) {
            ax = x;
            ay = y;
            codeA = outside(ax, ay);
        } else {
            bx = x;
            by = y;
            codeB = outside(bx, by);
        }
    }
    if ((codeA | codeB) != 0) return false;
    x1 = static_cast<double>(ax);
    y1 = static_cast<double>(ay);
    x2 = static_cast<double>(bx);
    y2 = static_cast<double>(by);
    // A NaN end gets outcode 0 and passes the cutting untouched, so it is refused here.
    return Finite(x1, y1) && Finite(x2, y2);
}

void PlotSurface::DrawLine(double x1, double y1, double x2, double y2, double width, engine::OleColor color,
                           double opacity) {
    if (!Finite(x1, y1) || !Finite(x2, y2) || !std::isfinite(width) || width <= 0) return;
    QPainter& painter = Active();
    if (!painter.isActive()) return;
    // The pen is capped at the same limit as shapes. The margin keeps a wide stroke drawn when its
    // line lies just outside an edge.
    const double pen = std::min(width, 4.0 * (Width() + Height()));
    if (!LineInView(x1, y1, x2, y2, pen + 16.0)) return;
    UsePen(painter, color, opacity, pen, Qt::BevelJoin);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PlotSurface::UsePen(QPainter& painter, engine::OleColor color, double opacity, double width,
                         Qt::PenJoinStyle join) {
    // Setting the pen is skipped when this painter already has the same one. penOwner_ is cleared
    // wherever the painter or its pen may have changed: text, groups and a new buffer.
    if (penOwner_ == &painter && color == penColor_ && opacity == penOpacity_ && width == penWidth_ &&
        join == penJoin_) {
        return;
    }
    painter.setPen(QPen(ToQColor(color, opacity), width, Qt::SolidLine, Qt::FlatCap, join));
    penOwner_ = &painter;
    penColor_ = color;
    penOpacity_ = opacity;
    penWidth_ = width;
    penJoin_ = join;
}

void PlotSurface::DrawPolyline(const QPolygonF& points, double width, engine::OleColor color,
                               double opacity) {
    if (!std::isfinite(width) || width <= 0 || points.size() < 2) return;
    QPainter& painter = Active();
    if (!painter.isActive()) return;
    const double pen = std::min(width, 4.0 * (Width() + Height()));
    UsePen(painter, color, opacity, pen, Qt::RoundJoin);
    const double margin = pen + 16.0;
    const GrownPicture view(Width(), Height(), margin);
    // When every point lies within the grown picture, the polyline is drawn in one call with all
    // its round joins.
    if (std::all_of(points.begin(), points.end(),
                    [&view](const QPointF& p) { return view.Contains(p.x(), p.y()); })) {
        // nothing to cut
        painter.drawPolyline(points);
        return;
    }
    // Segments are cut to the picture one by one; a cut end starts a new stroke.
    QPolygonF stroke;
    const auto flush = [&] {
        if (stroke.size() >= 2) painter.drawPolyline(stroke);
        stroke.clear();
    };
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        double x1 = points[i].x(), y1 = points[i].y(), x2 = points[i + 1].x(), y2 = points[i + 1].y();
        if (!Finite(x1, y1) || !Finite(x2, y2) || !LineInView(x1, y1, x2, y2, margin)) {
            flush();
            continue;
        }
        const QPointF start(x1, y1);
        // A segment that starts where the stroke ended continues it and keeps the join; otherwise
        // the stroke so far is drawn and a new one begins.
        if (stroke.isEmpty() || stroke.back() != start) {
            flush();
            stroke << start;
        }
        stroke << QPointF(x2, y2);
        if (QPointF(x2, y2) != points[i + 1]) flush();  // cut at its end
    }
    flush();
}

void PlotSurface::SelectFont(const QString& face, double size, engine::OleColor color) {
    fontColor_ = ToQColor(color, 1.0);
    // Sizes are clamped to 1 to 1000 pixels, with NaN becoming 1, then rounded: 12.5 gives 13.
    const double pixels = std::isfinite(size) ? std::clamp(size, 1.0, 1000.0) : 1.0;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(pixels)));
    // A positive ascent marks a font already measured, so the same first family at the same pixel
    // size keeps its metrics.
    if (fontAscent_ > 0 && font_.pixelSize() == pixelSize && font_.families().value(0) == face) return;
    // The new font must be set on the painter again before text is drawn.
    fontOwner_ = nullptr;
    font_ = QFont();
    // A second family serves when the face is not available.
    font_.setFamilies({face, QStringLiteral("Liberation Serif")});
    font_.setPixelSize(pixelSize);
    // Metrics are taken for the picture as paint device, so they follow its resolution.
    const QFontMetricsF metrics(font_, &image_);
    fontAscent_ = metrics.ascent();
    fontDescent_ = metrics.descent();
}

QRectF PlotSurface::TextBox(double x, double y, const QString& text) const {
    // The box starts at the text's top, as DrawText places it: its width is the advance and its
    // height the ascent plus descent.
    return QRectF(x, y, QFontMetricsF(font_, &image_).horizontalAdvance(text), fontAscent_ + fontDescent_);
}

QRectF PlotSurface::InkBox(double x, double y, const QString& text) const {
    // The ink rectangle is relative to the baseline, so it moves down by the ascent to match
    // DrawText's top-left y.
    return QFontMetricsF(font_, &image_).tightBoundingRect(text).translated(x, y + fontAscent_);
}

double PlotSurface::DotsPerInch() const {
    constexpr double kMetresPerInch = 0.0254;
    return image_.dotsPerMeterY() * kMetresPerInch;
}

void PlotSurface::DrawText(double x, double y, const QString& text) {
    if (!Finite(x, y)) return;
    const double limit = 4.0 * (Width() + Height());
    // Text placed farther from the origin than four times width plus height is dropped.
    if (std::abs(x) > limit || std::abs(y) > limit) return;
    QPainter& painter = Active();
    if (!painter.isActive()) return;
    if (fontOwner_ != &painter) {
        painter.setFont(font_);
        fontOwner_ = &painter;
    }
    painter.setPen(fontColor_);
    // The font colour as pen replaces any line pen, so the remembered pen is forgotten.
    penOwner_ = nullptr;
    // y is the top of the text, and the baseline lies the ascent below it.
    painter.drawText(QPointF(x, y + fontAscent_), text);
}

void PlotSurface::PushGroup(int width, int height) {
    // The new painter has neither the remembered pen nor the font.
    ForgetPenAndFont();
    // The old group painter ends before its picture is replaced.
    groupPainter_.reset();
    group_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    group_.fill(Qt::transparent);
    groupPainter_ = std::make_unique<QPainter>(&group_);
    PreparePainter(*groupPainter_);
}

QBrush PlotSurface::PopGroup() {
    ForgetPenAndFont();
    // Ending the group painter first finishes its drawing on group_ before it becomes the brush's
    // image.
    groupPainter_.reset();
    QBrush pattern(group_);
    group_ = QImage();
    return pattern;
}

bool PlotSurface::OwnBuffer() {
    if (!painter_.isActive()) return false;
    if (!image_.isDetached()) {
        // The painter draws into this buffer; pixels written directly must go there too, not into a
        // copy.
        painter_.end();
        image_.detach();
        painter_.begin(&image_);
        PreparePainter(painter_);
        ForgetPenAndFont();
    }
    return true;
}

void PlotSurface::LayOver(const PixelRuns& layer) {
    if (OwnBuffer()) layer.LayOver(image_);
}

void PlotSurface::ForgetPenAndFont() {
    penOwner_ = nullptr;
    fontOwner_ = nullptr;
}

QImage PlotSurface::TakeImage() {
    // Both painters end, so the returned picture is complete and no painter still draws on it.
    groupPainter_.reset();
    if (painter_.isActive()) painter_.end();
    return std::move(image_);
}

}  // namespace plot
