#pragma once

#include "app/core/functionrowtag.h"
#include "plot/render/viewrange.h"
#include "surface3d/box3.h"

#include <QString>
#include <QStringList>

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

// Each input tab keeps its inputs in one record: the project file reads and writes it, and so does
// the tab's panel.

// The function tab's bounds of the definite integral, formula text.
struct ProjectIntegral {
    QString min;
    QString max;

    bool operator==(const ProjectIntegral&) const = default;
};

// The inequality tab: one relation, or two when the second is switched on.
struct ProjectInequality {
    std::int32_t twoEquations = 0;            // check box value: 0 one inequality, 1 two
    QString operator1 = QStringLiteral(">");  // ">", "<", ">=" or "<="
    QString operator2 = QStringLiteral(">");
    QString equation1;  // the right-hand sides, editor markup
    QString equation2;
    std::int32_t lineColor = 0;  // OLE colours
    std::int32_t color = 0;      // the shaded region's

    bool operator==(const ProjectInequality&) const = default;
};

// The parametric tab: a curve in t, Cartesian or polar.
struct ProjectParametric {
    QString type = QStringLiteral("Cartesian");  // or "Polar"
    std::int32_t color = 0;                      // OLE colour
    QString x;                                   // editor markup
    QString y;
    QString tMin;  // formula text
    QString tMax;

    bool operator==(const ProjectParametric&) const = default;
};

// The 3D tab's grid sizes as its list shows them.
inline const QStringList& SurfaceGridTexts() {
    static const QStringList texts{"Grid: 50x50",   "Grid: 75x75",   "Grid: 100x100",
                                   "Grid: 125x125", "Grid: 150x150", "Grid: 200x200"};
    return texts;
}

// The list position of a 3D grid text such as "Grid: 75x75"; the middle size for any other text.
inline int SurfaceGridIndex(const QString& gridText) {
    const int index = static_cast<int>(SurfaceGridTexts().indexOf(gridText));
    return index < 0 ? 2 : index;
}

// The 3D tab, on all three of its pages, and the 3D view's box, which the view keeps, not the tab.
struct ProjectSurface {
    std::int32_t tab = 0;  // the page: 0 function, 1 polar, 2 parametric
    QString zoom;          // a plain number
    QString grid;          // one of SurfaceGridTexts()
    QString function;      // editor markup
    QString polar;
    QString paraX;  // x, y and z in u and v
    QString paraY;
    QString paraZ;
    surface3d::Box3 box{{-10, -10, -10}, {10, 10, 10}};
    QString thetaMin;  // formula text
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
    ProjectIntegral integral;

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
