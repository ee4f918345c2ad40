/*
 * Test doubles for the analysis graph and result list that record every call in public fields for
 * tests to inspect. RecordingGraph keys curves and points by id, so a repeated id replaces the
 * earlier entry, and it counts RePlot calls. RecordingList appends rows in call order and keeps
 * only the latest summary and tip.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/analysis/analysisgraph.h"
#include "tools/analysis/resultlist.h"

namespace analysis {

// Keeps what an analysis stores on the graph, as the graph would hold it (an id replaces its earlier
// curve or point).
class RecordingGraph : public AnalysisGraph {
  public:
    struct Curve {
        std::string equation;
        engine::OleColor color = 0;
        CurveColouring colouring = CurveColouring::Plain;
        double zeroTolerance = 0;
    };
    struct Point {
        double x = 0;
        double y = 0;
        engine::OleColor color = 0;
    };

    plot::ViewRange Range() const override { return range; }
    void SetRange(const plot::ViewRange& r) override { range = r; }
    // Leaves range and replots as they are, so a test can still read them after the analysis
    // clears the graph.
    void Clear() override {
        curves.clear();
        points.clear();
    }
    void AddCurve(int id, const std::string& equation, engine::OleColor color, CurveColouring colouring,
                  double zeroTolerance) override {
        curves[id] = {equation, color, colouring, zeroTolerance};
    }
    void AddPoint(int id, double x, double y, engine::OleColor color) override { points[id] = {x, y, color}; }
    void RePlot() override { ++replots; }

    plot::ViewRange range;
    std::map<int, Curve> curves;
    std::map<int, Point> points;
    int replots = 0;
};

// Keeps the rows an analysis shows.
class RecordingList : public ResultList {
  public:
    struct Row {
        RowIcon icon = RowIcon::None;
        std::string text;
    };

    void Clear() override { rows.clear(); }
    // Rows are not merged: adding the same text twice yields two rows.
    void AddRow(RowIcon icon, const std::string& text) override { rows.push_back({icon, text}); }
    void SetSummary(const std::string& text, const std::string& tip) override {
        summary = text;
        toolTip = tip;
    }

    std::vector<Row> rows;
    // Holds dots until SetSummary runs; Clear leaves summary and toolTip unchanged.
    std::string summary = ".....";
    std::string toolTip;
};

}  // namespace analysis
