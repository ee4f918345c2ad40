#pragma once

#include "app/core/projectdata.h"

namespace core {

// How a key's value is written and read back.
enum class KeyValue {
    Text,          // verbatim on its line; read unchanged
    Number,        // up to 15 significant digits; read as the number the value begins with
    StrictNumber,  // written as Number; read only when the whole value is a number
    Integer16,     // decimal; read as the leading number rounded, outside 16 bits the file fails
    Integer32,     // a colour: as Integer16, with 32 bits
    Choice,        // a tab or check box state: decimal; a number beyond 32 bits keeps the current one
    Boolean,       // "True" or "False"; read as well from a number
};

struct ProjectKey {
    const char* name;  // as it stands before the "="; letter case counts
    KeyValue value;
};

// The project file's format, the one table that the writer and the reader walk: the sections in the
// order of the file, every key with its value form and the field of the project that it keeps (a
// key's default is the field's in a new ProjectData), and the place of the function rows. The
// visitor gets Section(header) for each section, Key(key, field) for each key and Rows(rows) where
// the function lines and note blocks stand; Project is ProjectData, const or not.
template <typename Project, typename Visitor>
void VisitProjectFormat(Project& p, Visitor&& v) {
    using enum KeyValue;
    v.Section("[Setting]");
    v.Key(ProjectKey{"[Quality]", Integer16}, p.quality);
    v.Key(ProjectKey{"[Thickness]", Integer16}, p.thickness);
    v.Key(ProjectKey{"[IntMin]", Text}, p.integral.min);
    v.Key(ProjectKey{"[IntMax]", Text}, p.integral.max);

    v.Section("[Plot]");
    v.Key(ProjectKey{"[Plot][xMin]", Number}, p.range.xMin);
    v.Key(ProjectKey{"[Plot][xMax]", Number}, p.range.xMax);
    v.Key(ProjectKey{"[Plot][yMin]", Number}, p.range.yMin);
    v.Key(ProjectKey{"[Plot][yMax]", Number}, p.range.yMax);
    v.Key(ProjectKey{"[Plot][AxisColor]", Integer32}, p.axisColor);
    v.Key(ProjectKey{"[Plot][BackColor]", Integer32}, p.backColor);
    v.Key(ProjectKey{"[Plot][Lock]", Boolean}, p.locked);

    v.Section("[Tabs]");
    v.Key(ProjectKey{"[Tab]", Choice}, p.tab);

    v.Section("[Tabs][Function]");
    v.Rows(p.rows);

    auto& inequality = p.inequality;
    v.Section("[Tabs][Inequality]");
    v.Key(ProjectKey{"[Inq][Two]", Choice}, inequality.twoEquations);
    v.Key(ProjectKey{"[Inq][Op][1]", Text}, inequality.operator1);
    v.Key(ProjectKey{"[Inq][Op][2]", Text}, inequality.operator2);
    v.Key(ProjectKey{"[Inq][Equ][1]", Text}, inequality.equation1);
    v.Key(ProjectKey{"[Inq][Equ][2]", Text}, inequality.equation2);
    v.Key(ProjectKey{"[Inq][Color][Line]", Integer32}, inequality.lineColor);
    v.Key(ProjectKey{"[Inq][Color]", Integer32}, inequality.color);

    auto& parametric = p.parametric;
    v.Section("[Tabs][Parametric]");
    v.Key(ProjectKey{"[Para][Type]", Text}, parametric.type);
    v.Key(ProjectKey{"[Para][Color]", Integer32}, parametric.color);
    v.Key(ProjectKey{"[Para][X]", Text}, parametric.x);
    v.Key(ProjectKey{"[Para][Y]", Text}, parametric.y);
    v.Key(ProjectKey{"[Para][tMin]", Text}, parametric.tMin);
    v.Key(ProjectKey{"[Para][tMax]", Text}, parametric.tMax);

    auto& surface = p.surface;
    v.Section("[Tabs][3D]");
    v.Key(ProjectKey{"[3D][Tab]", Choice}, surface.tab);
    v.Key(ProjectKey{"[3D][Zoom]", Text}, surface.zoom);
    v.Key(ProjectKey{"[3D][Grid]", Text}, surface.grid);
    v.Key(ProjectKey{"[3D][Function]", Text}, surface.function);
    v.Key(ProjectKey{"[3D][Polar]", Text}, surface.polar);
    v.Key(ProjectKey{"[3D][Para][X]", Text}, surface.paraX);
    v.Key(ProjectKey{"[3D][Para][Y]", Text}, surface.paraY);
    v.Key(ProjectKey{"[3D][Para][Z]", Text}, surface.paraZ);
    v.Key(ProjectKey{"[3D][zMin]", StrictNumber}, surface.box.low[2]);
    v.Key(ProjectKey{"[3D][zMax]", StrictNumber}, surface.box.high[2]);
    v.Key(ProjectKey{"[3D][yMin]", StrictNumber}, surface.box.low[1]);
    v.Key(ProjectKey{"[3D][yMax]", StrictNumber}, surface.box.high[1]);
    v.Key(ProjectKey{"[3D][xMin]", StrictNumber}, surface.box.low[0]);
    v.Key(ProjectKey{"[3D][xMax]", StrictNumber}, surface.box.high[0]);
    v.Key(ProjectKey{"[3D][thetaMin]", Text}, surface.thetaMin);
    v.Key(ProjectKey{"[3D][thetaMax]", Text}, surface.thetaMax);
    v.Key(ProjectKey{"[3D][phiMin]", Text}, surface.phiMin);
    v.Key(ProjectKey{"[3D][phiMax]", Text}, surface.phiMax);
    v.Key(ProjectKey{"[3D][uMin]", Text}, surface.uMin);
    v.Key(ProjectKey{"[3D][uMax]", Text}, surface.uMax);
    v.Key(ProjectKey{"[3D][vMin]", Text}, surface.vMin);
    v.Key(ProjectKey{"[3D][vMax]", Text}, surface.vMax);
}

}  // namespace core
