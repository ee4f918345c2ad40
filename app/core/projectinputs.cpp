/*
 * Converts the inputs of the inequality, parametric and 3D tabs to the fields a project keeps, and
 * back again, with one function for each direction. Colours are doubles on the input side and
 * 32-bit integers in the project, so a round trip drops any fraction. The surface grid leaves as
 * text and returns as a list index, and the caller maps between the two.
 */
#include "app/core/projectinputs.h"

#include <cstdint>

namespace core {

ProjectInequality ProjectInequalityOf(const InequalityInput& input) {
    ProjectInequality kept;
    // Stored as 1 or 0; on the way back any nonzero value, such as 2 from a file, means two
    // relations.
    kept.twoEquations = input.twoRelations ? 1 : 0;
    kept.operator1 = input.relation[0];
    kept.operator2 = input.relation[1];
    kept.equation1 = input.markup[0];
    kept.equation2 = input.markup[1];
    kept.lineColor = static_cast<std::int32_t>(input.lineColor);
    kept.color = static_cast<std::int32_t>(input.shadeColor);
    return kept;
}

InequalityInput InequalityInputOf(const ProjectInequality& kept) {
    return {{kept.operator1, kept.operator2},
            {kept.equation1, kept.equation2},
            kept.twoEquations != 0,
            static_cast<double>(kept.lineColor),
            static_cast<double>(kept.color)};
}

ProjectParametric ProjectParametricOf(const ParametricInput& input) {
    // The brace order follows the members of ProjectParametric, which differs from that of
    // ParametricInput, so reordering the members of either struct changes which field gets which
    // value.
    return {input.type, static_cast<std::int32_t>(input.color), input.x, input.y, input.tMin, input.tMax};
}

ParametricInput ParametricInputOf(const ProjectParametric& kept) {
    return {kept.x, kept.y, kept.type, kept.tMin, kept.tMax, static_cast<double>(kept.color)};
}

ProjectSurface ProjectSurfaceOf(const SurfaceInput& input, const QString& gridText) {
    // kept.box is never set here and stays as a new ProjectSurface has it.
    ProjectSurface kept;
    kept.tab = input.page;
    kept.zoom = input.zoom;
    kept.grid = gridText;
    kept.function = input.function;
    kept.polar = input.polar;
    kept.paraX = input.parametric[0];
    kept.paraY = input.parametric[1];
    kept.paraZ = input.parametric[2];
    kept.thetaMin = input.thetaMin;
    kept.thetaMax = input.thetaMax;
    kept.phiMin = input.phiMin;
    kept.phiMax = input.phiMax;
    kept.uMin = input.uMin;
    kept.uMax = input.uMax;
    kept.vMin = input.vMin;
    kept.vMax = input.vMax;
    return kept;
}

SurfaceInput SurfaceInputOf(const ProjectSurface& kept, int gridIndex) {
    SurfaceInput input;
    input.page = kept.tab;
    input.function = kept.function;
    input.polar = kept.polar;
    input.parametric = {kept.paraX, kept.paraY, kept.paraZ};
    input.gridIndex = gridIndex;
    input.thetaMin = kept.thetaMin;
    input.thetaMax = kept.thetaMax;
    input.phiMin = kept.phiMin;
    input.phiMax = kept.phiMax;
    input.uMin = kept.uMin;
    input.uMax = kept.uMax;
    input.vMin = kept.vMin;
    input.vMax = kept.vMax;
    input.zoom = kept.zoom;
    return input;
}

}  // namespace core
