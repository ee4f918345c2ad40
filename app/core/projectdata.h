#pragma once

#include "app/core/functionrowtag.h"
#include "plot/render/viewrange.h"
#include "surface3d/box3.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace core {

// The row list holds at most this many rows; a project file never holds more.
inline constexpr int kMaxProjectRows = 110;

// The note of a row that was never given one.
inline constexpr char kResetNote[] = "Your note here.";

// One function row as a project keeps it. A default row is the reset row: empty, red, default
// options, the reset note, hidden.
struct ProjectRow {
    std::int32_t color = 255;  // OLE colour: red in the low byte
    QString markup;
    QString options = QString::fromLatin1(kDefaultFunctionRowTag);  // kept verbatim, any number of fields
    bool noteShown = false;
    QString noteRtf = QString::fromLatin1(kResetNote);  // the note box's rich text, lines separated by CR LF

    bool operator==(const ProjectRow&) const = default;
};

struct ProjectInequality {
    std::int32_t twoEquations = 0;  // check box value: 0 one inequality, 1 two
    QString operator1 = QStringLiteral(">");
    QString operator2 = QStringLiteral(">");
    QString equation1;
    QString equation2;
    std::int32_t lineColor = 0;
    std::int32_t color = 0;

    bool operator==(const ProjectInequality&) const = default;
};

struct ProjectParametric {
    QString type = QStringLiteral("Cartesian");
    std::int32_t color = 0;
    QString x;
    QString y;
    QString tMin;
    QString tMax;

    bool operator==(const ProjectParametric&) const = default;
};

struct ProjectSurface {
    std::int32_t tab = 0;  // 0 function, 1 polar, 2 parametric
    QString zoom;
    QString grid;
    QString function;
    QString polar;
    QString paraX;
    QString paraY;
    QString paraZ;
    surface3d::Box3 box{{-10, -10, -10}, {10, 10, 10}};
    QString thetaMin;
    QString thetaMax;
    QString phiMin;
    QString phiMax;
    QString uMin;
    QString uMax;
    QString vMin;
    QString vMax;

    bool operator==(const ProjectSurface&) const = default;
};

// Everything a project file keeps: the graph's settings and range, the function rows with their
// notes, the inequality, parametric and 3D inputs and the selected input tab.
struct ProjectData {
    std::int16_t quality = 90;
    std::int16_t thickness = 2;
    QString integralMin;
    QString integralMax;

    plot::ViewRange range;
    std::int32_t axisColor = 0xFF0000;
    std::int32_t backColor = 0xFFFFFF;
    bool locked = false;  // mouse panning and zooming locked

    std::int32_t tab = 0;  // 0 function rows, 1 inequality, 2 parametric, 3 3D

    std::vector<ProjectRow> rows{ProjectRow{}};
    ProjectInequality inequality;
    ProjectParametric parametric;
    ProjectSurface surface;

    bool operator==(const ProjectData&) const = default;
};

}  // namespace core
