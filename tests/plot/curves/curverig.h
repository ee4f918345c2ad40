#pragma once

#include "plot/curves/curvecanvas.h"
#include "plot/curves/equationdrawing.h"
#include "plot/curves/inequalitydrawing.h"
#include "plot/curves/integraldrawing.h"
#include "plot/curves/parametricdrawing.h"
#include "plot/render/plotrender.h"
#include "tests/plot/curves/recordingcanvas.h"
#include "tests/support/fakehost.h"

#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Curves drawn without a widget on a picture of the given size and view, what they draw recorded.
// The events the render gave the host are kept from the last drawing.
struct CurveRig {
    plot::RenderSettings settings;
    int width = 400;
    int height = 300;
    mutable std::vector<double> progresses;  // the progress events
    mutable int finished = 0;                // curves reported finished

    CurveRig(double xMin, double xMax, double yMin, double yMax, int quality, int width = 400,
             int height = 300)
        : width(width), height(height) {
        settings.range = {xMin, xMax, yMin, yMax};
        settings.quality = quality;
        for (const plot::ViewSwitch off :
             {plot::ViewSwitch::Grid, plot::ViewSwitch::Axes, plot::ViewSwitch::Numbers})
            settings.view[off] = false;
    }

    RecordingCanvas Draw(const std::function<void(plot::PlotRender&, plot::CurveCanvas&)>& draw) const {
        FakeHost host;
        plot::PlotRender render(host, settings, width, height, false, false);
        EXPECT_TRUE(render.ComputeScales());
        RecordingCanvas canvas;
        draw(render, canvas);
        progresses = host.progresses;
        finished = host.curvesFinished;
        return canvas;
    }
    // An equation as the widget stores it by default: red, end marks shown.
    static plot::EquationRecord EquationOf(const QString& text, zSolvedFor kind = zSolvedFor::SolvedForY) {
        plot::EquationRecord record;
        record.EqText = text;
        record.EqColor = 255;
        record.EqSolvedFor = kind;
        record.EqShowPoint = true;
        return record;
    }
    RecordingCanvas Equation(const plot::EquationRecord& record) const {
        return Draw([&](plot::PlotRender& render, plot::CurveCanvas& canvas) {
            plot::DrawEquation(render, record, canvas);
        });
    }
    RecordingCanvas Equation(const QString& text, zSolvedFor kind = zSolvedFor::SolvedForY,
                             bool asymptote = false) const {
        plot::EquationRecord record = EquationOf(text, kind);
        record.EqAsymptote = asymptote;
        return Equation(record);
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
    // An integral in red under one curve, or between two.
    RecordingCanvas Integral(const QString& text, double min, double max, const QString& text2 = {}) const {
        plot::IntegralRecord record;
        record.IntegEquation = text;
        record.IntegEquation2 = text2;
        record.IntegMin = min;
        record.IntegMax = max;
        record.IntegColor = 255;
        record.IntegTwo = !text2.isEmpty();
        return Draw([&](plot::PlotRender& render, plot::CurveCanvas& canvas) {
            plot::DrawIntegral(render, record, canvas);
        });
    }
    // An inequality, or a pair, with a red boundary and green shading.
    RecordingCanvas Inequality(const QString& text, const QString& text2 = {}) const {
        plot::InequalityRecord record;
        record.InqEquation = text;
        record.InqEquation2 = text2;
        record.InqColorLine = 255;
        record.InqColorInq = 0xFF00;
        record.InqDouble = !text2.isEmpty();
        return Draw([&](plot::PlotRender& render, plot::CurveCanvas& canvas) {
            plot::DrawInequality(render, record, canvas);
        });
    }
    // The pixel of a world point.
    QPointF ToPixel(double x, double y) const {
        const plot::ViewRange& r = settings.range;
        return {(x - r.xMin) * width / r.Width(), (r.yMax - y) * height / r.Height()};
    }
};

// The view of the widget in the curve tests: 512 x 512 over -10..10 (25.6 pixels per unit), a pen
// 3 pixels wide.
struct WidgetView : CurveRig {
    explicit WidgetView(int quality = 98) : CurveRig(-10, 10, -10, 10, quality, 512, 512) {
        settings.thickness = 3;
    }
};

// The pixel of a world point in the widget's view.
inline QPointF At(double x, double y) {
    return {256 + x * 25.6, 256 - y * 25.6};
}
