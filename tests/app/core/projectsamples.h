/*
 * Builds the project that the parser, writer and plot host tests share. Each field is set away
 * from its default, so a key that is read, written or handed on wrongly shows up as a difference
 * in a whole-project comparison.
 */
#pragma once

#include "app/core/projectdata.h"

namespace core {

// A small project with every key away from its default: two rows, one with an options tag of eight
// fields and a note shown, the other with a one-line note.
inline ProjectData SampleProject() {
    ProjectData project;
    project.quality = 100;
    project.thickness = 3;
    project.integral.min = QStringLiteral("-1");
    project.integral.max = QStringLiteral("2.5");
    project.range.xMin = -6.25;
    // Large and tiny values check the writer's exponent form, "1E+20" and "-1E-05".
    project.range.xMax = 1e20;
    project.range.yMin = -0.00001;
    project.range.yMax = 7.125;
    project.axisColor = 16711680;
    project.backColor = -2147483643;  // a system colour
    project.locked = true;
    project.tab = 2;
    // The second row has an empty markup, which writes as "[33023::...]", and a note that spans
    // lines.
    project.rows = {
        {255, QStringLiteral("y=x^2"), QStringLiteral("False,False,False,True,True,0"), false,
         QStringLiteral("{\\rtf1 a}")},
        {33023, QString(), QStringLiteral("False,True,False,True,True,0,x,y"), true,
         QStringLiteral("{\\rtf1\r\nb\\par\r\n}")},
    };
    // In order: the two-equation flag, both operators, both equations (the second holding quotes),
    // the line colour and the fill colour.
    project.inequality = {
        1,    QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("y=x"), QStringLiteral("y=\"q\""), 0,
        65280};
    project.parametric = {QStringLiteral("Polar"),  16711935,
                          QStringLiteral("cos(t)"), QStringLiteral("sin(t)"),
                          QStringLiteral("0"),      QStringLiteral("2*pi")};
    ProjectSurface& s = project.surface;
    s.tab = 1;
    s.zoom = QStringLiteral("1.5");
    s.grid = QStringLiteral("Grid: 75x75");
    s.function = QStringLiteral("z=x*y");
    s.polar = QStringLiteral("r=1");
    s.paraX = QStringLiteral("u");
    s.paraY = QStringLiteral("v");
    s.paraZ = QStringLiteral("u*v");
    // The low corner, then the high corner, each as x, y, z; every bound differs so that a swapped
    // axis or a swapped end would show.
    s.box = {{-3, -2, -1}, {3.5, 2, 1}};
    s.thetaMin = QStringLiteral("0");
    s.thetaMax = QStringLiteral("pi");
    s.phiMin = QStringLiteral("-pi");
    s.phiMax = QStringLiteral("pi");
    s.uMin = QStringLiteral("-1");
    s.uMax = QStringLiteral("1");
    s.vMin = QStringLiteral("-2");
    s.vMax = QStringLiteral("2");

    return project;
}

}  // namespace core
