/*
 * Builds one fixed, fully populated project that the writer, reader and window benchmarks all
 * start from, so every one of them measures the same content. It sets each top-level setting, then
 * adds kMaxProjectRows rows, each with its own colour, formula and formatted RTF note, and finally
 * fills the inequality, parametric and surface settings. It returns a new copy on each call, so a
 * caller may change its copy freely.
 */
#pragma once

#include "app/core/projectdata.h"

namespace bench {

// 110 rows y=sin(x)+k, each with a three-line formatted note behind it, and every key set.
inline core::ProjectData Project110() {
    core::ProjectData project;
    project.quality = 100;
    project.thickness = 3;
    project.integral.min = QStringLiteral("-1");
    project.integral.max = QStringLiteral("1");
    project.range.xMin = -6.5;
    project.range.xMax = 6.5;
    project.range.yMin = -4.25;
    project.range.yMax = 4.25;
    project.locked = true;
    // Cleared first so the loop alone decides the rows: the project ends with exactly
    // kMaxProjectRows of them, whatever a default project holds.
    project.rows.clear();
    for (int k = 0; k < core::kMaxProjectRows; ++k) {
        // The colour 255 + 256 * k differs for each row: k = 0 gives 255, k = 1 gives 511, k = 2
        // gives 767. The .arg(k) fills every %1 in the note, so row 3 reads "Row 3" and "by 3
        // units", and each note breaks into three lines at its \r\n.
        project.rows.push_back({
            255 + 256 * k,
            QStringLiteral("y=sin(x)+%1").arg(k),
            QStringLiteral("False,False,False,True,True,0"),
            false,
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil Segoe UI;}}\r\n"
                           "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                           "\\pard\\f0\\fs24 \\b Row %1\\b0  shifts the sine up\\par\r\n"
                           "\\cf1 by %1 units\\cf0\\par\r\n"
                           "\\i see the grid\\i0\\par\r\n}")
                .arg(k),
        });
    }
    project.inequality = {
        1,    QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("y=x"), QStringLiteral("y=-x"), 255,
        65280};
    project.parametric = {QStringLiteral("Polar"),  16711935,
                          QStringLiteral("cos(t)"), QStringLiteral("sin(t)"),
                          QStringLiteral("0"),      QStringLiteral("2*pi")};
    project.surface.tab = 2;
    project.surface.zoom = QStringLiteral("1.5");
    project.surface.grid = QStringLiteral("Grid: 75x75");
    project.surface.function = QStringLiteral("z=x*y");
    project.surface.paraZ = QStringLiteral("u*v");
    project.surface.thetaMax = QStringLiteral("pi");
    return project;
}

}  // namespace bench
