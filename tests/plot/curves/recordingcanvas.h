#pragma once

#include "plot/curves/curvecanvas.h"
#include "plot/curves/equationdrawing.h"
#include "plot/curves/parametricdrawing.h"
#include "plot/render/plotrender.h"
#include "tests/support/fakehost.h"

#include <QLineF>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// One stroke a curve drawing asked for.
struct RecordedStroke {
    QPolygonF points;
    double width = 0;
    plot::OleColor color = 0;

    double Length() const {
        double length = 0;
        for (qsizetype i = 0; i + 1 < points.size(); ++i)
            length += QLineF(points[i], points[i + 1]).length();
        return length;
    }
};

// A disc a curve drawing asked for.
struct RecordedDisc {
    QPointF centre;
    double radius = 0;
    plot::OleColor color = 0;
};

// A tinted region a curve drawing asked for.
struct RecordedTint {
    std::vector<plot::CurveCanvas::ColumnRun> runs;
    plot::OleColor color = 0;
    double opacity = 0;
};

// A canvas that keeps what it is asked to draw instead of painting it.
class RecordingCanvas final : public plot::CurveCanvas {
  public:
    void Polyline(const QPolygonF& points, double width, plot::OleColor color) override {
        strokes.push_back({points, width, color});
    }
    void Line(QPointF from, QPointF to, double width, plot::OleColor color) override {
        lines.push_back({QPolygonF({from, to}), width, color});
    }
    void Disc(QPointF centre, double radius, plot::OleColor color) override {
        discs.push_back({centre, radius, color});
    }
    void Tint(const std::vector<ColumnRun>& runs, plot::OleColor color, double opacity) override {
        tints.push_back({runs, color, opacity});
    }
    std::vector<RecordedStroke> strokes;  // polylines
    std::vector<RecordedStroke> lines;    // single segments with flat ends
    std::vector<RecordedDisc> discs;
    std::vector<RecordedTint> tints;

    // Every straight piece of every stroke.
    std::vector<QLineF> Pieces() const {
        std::vector<QLineF> pieces;
        for (const RecordedStroke& stroke : strokes) {
            for (qsizetype i = 0; i + 1 < stroke.points.size(); ++i)
                pieces.emplace_back(stroke.points[i], stroke.points[i + 1]);
        }
        return pieces;
    }
    std::size_t PointCount() const {
        std::size_t count = 0;
        for (const RecordedStroke& stroke : strokes)
            count += static_cast<std::size_t>(stroke.points.size());
        return count;
    }
};

// A curve drawn without a widget on a picture of the given size and view, its strokes recorded.
struct CurveRig {
    plot::RenderSettings settings;
    int width = 400;
    int height = 300;

    CurveRig(double xMin, double xMax, double yMin, double yMax, int quality) {
        settings.xMin = xMin;
        settings.xMax = xMax;
        settings.yMin = yMin;
        settings.yMax = yMax;
        settings.quality = quality;
        settings.showGrid = settings.showAxis = settings.showNumbers = false;
    }

    RecordingCanvas Draw(const std::function<void(plot::PlotRender&, plot::CurveCanvas&)>& draw) const {
        FakeHost host;
        plot::PlotRender render(host, settings, width, height, false, false);
        EXPECT_TRUE(render.ComputeScales());
        RecordingCanvas canvas;
        draw(render, canvas);
        return canvas;
    }
    RecordingCanvas Equation(const QString& text, zSolvedFor kind = zSolvedFor::SolvedForY,
                             bool asymptote = false) const {
        plot::EquationRecord record;
        record.EqText = text;
        record.EqColor = 255;
        record.EqSolvedFor = kind;
        record.EqAsymptote = asymptote;
        return Draw([&](plot::PlotRender& render, plot::CurveCanvas& canvas) {
            plot::DrawEquation(render, record, canvas);
        });
    }
    RecordingCanvas Parametric(const QString& x, const QString& y, double tMin, double tMax,
                               ParaType mode = ParaType::Cartesian) const {
        plot::ParametricRecord record;
        record.ParaX = x;
        record.ParaY = y;
        record.ParaTMin = tMin;
        record.ParaTMax = tMax;
        record.ParaColor = 255;
        record.ParaMode = mode;
        return Draw([&](plot::PlotRender& render, plot::CurveCanvas& canvas) {
            plot::DrawParametric(render, record, canvas);
        });
    }
    // The pixel of a world point.
    QPointF ToPixel(double x, double y) const {
        return {(x - settings.xMin) * width / (settings.xMax - settings.xMin),
                (settings.yMax - y) * height / (settings.yMax - settings.yMin)};
    }
};
