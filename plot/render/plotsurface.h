#pragma once

#include "engine/colors.h"
#include "plot/render/pixelruns.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace plot {

// The drawing surface of one picture: an antialiased QPainter on a QImage with colour and alpha.
// Coordinates are pixels, origin top left, rows downwards; colours are OLE colours with a separate
// opacity from 0 to 1. Every coordinate is checked before it reaches the painter: non-finite input
// draws nothing and lines far outside the picture are clipped to it.
class PlotSurface {
  public:
    // Draws on `recycled` when it has the size and format (its pixels are overwritten), else on a
    // new image; the picture starts in the colour `start`.
    PlotSurface(int width, int height, QImage recycled = QImage(), const QColor& start = Qt::transparent);
    ~PlotSurface();
    PlotSurface(const PlotSurface&) = delete;
    PlotSurface& operator=(const PlotSurface&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // The source for Paint and Fill: a colour, or a repeating pattern made by PopGroup.
    void SetSourceColor(engine::OleColor color, double opacity);
    void SetSourcePattern(const QBrush& pattern);
    // Covers the whole surface, or the open group, with the source.
    void Paint();
    // Path building: a rectangle, an arc from angle a0 to a1 (radians, clockwise on screen as rows
    // grow downwards; a full turn gives a circle). Fill fills the path with the source and clears it.
    void Rectangle(double x, double y, double width, double height);
    void Arc(double cx, double cy, double radius, double a0, double a1);
    void Fill();
    // A run of whole pixels down one column: rows from `top` up to, not including, `end`.
    struct ColumnRun {
        int top = 0;
        int end = 0;
    };
    // Blends the colour at the opacity once over the run of each column (column c has runs[c]), on
    // the picture itself and without antialiasing: one uniform tint.
    void TintColumns(const std::vector<ColumnRun>& runs, engine::OleColor color, double opacity);
    // One straight segment with flat ends.
    void DrawLine(double x1, double y1, double x2, double y2, double width, engine::OleColor color,
                  double opacity);
    // A run of segments as one stroke with round joins and flat ends: thick runs show no seams at
    // their joints. Parts far outside the picture are cut off, which may split the stroke.
    void DrawPolyline(const QPolygonF& points, double width, engine::OleColor color, double opacity);
    // Text: the face falls back to a metric-compatible serif; one size unit is one pixel.
    void SelectFont(const QString& face, double size, engine::OleColor color);
    // The text with its top left corner at (x, y).
    void DrawText(double x, double y, const QString& text);
    // The box DrawText at (x, y) takes with the selected font: the text's advance wide, the font's
    // ascent and descent high.
    QRectF TextBox(double x, double y, const QString& text) const;
    // The box the ink of DrawText at (x, y) covers with the selected font.
    QRectF InkBox(double x, double y, const QString& text) const;
    // The picture's resolution, in dots per inch.
    double DotsPerInch() const;
    // Drawing goes to a transparent tile of the given size until PopGroup, which returns the tile
    // as a repeating pattern.
    void PushGroup(int width, int height);
    QBrush PopGroup();
    // Blends a layer drawn on transparency over the picture, as drawing its content here would.
    void LayOver(const PixelRuns& layer);

    // The picture as it stands; it goes on changing while the surface draws.
    const QImage& Image() const { return image_; }
    // Ends the drawing and hands out the picture; the surface draws nothing afterwards.
    QImage TakeImage();

  private:
    QPainter& Active();
    // Makes sure the picture's pixels are the painter's own, to be written directly; false when the
    // surface no longer paints.
    bool OwnBuffer();
    // Pen and font stay set on a painter from one line or text to the next (setting them for every
    // segment costs more than drawing it); this makes the next line and text set them anew.
    void ForgetPenAndFont();
    bool LineInView(double& x1, double& y1, double& x2, double& y2, double margin) const;
    // Sets the pen unless the painter holds it already.
    void UsePen(QPainter& painter, engine::OleColor color, double opacity, double width,
                Qt::PenJoinStyle join);

    QImage image_;
    QPainter painter_;
    QImage group_;
    std::unique_ptr<QPainter> groupPainter_;
    QBrush source_;
    QPainterPath path_;
    QFont font_;
    QColor fontColor_;
    double fontAscent_ = 0;
    double fontDescent_ = 0;
    const QPainter* penOwner_ = nullptr;  // the painter holding the pen below, if any
    engine::OleColor penColor_ = 0;
    double penOpacity_ = 0;
    double penWidth_ = 0;
    Qt::PenJoinStyle penJoin_ = Qt::BevelJoin;
    const QPainter* fontOwner_ = nullptr;  // the painter holding font_, if any
};

}  // namespace plot
