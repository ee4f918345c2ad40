#pragma once

#include "app/core/inputvalues.h"
#include "app/core/projectdata.h"

#include <QString>

namespace core {

// The inequality, parametric and 3D tabs' inputs as a project keeps them, and back. The 3D view's
// box is not an input: the caller keeps it beside these.
ProjectInequality ProjectInequalityOf(const InequalityInput& input);
InequalityInput InequalityInputOf(const ProjectInequality& kept);

ProjectParametric ProjectParametricOf(const ParametricInput& input);
ParametricInput ParametricInputOf(const ProjectParametric& kept);

ProjectSurface ProjectSurfaceOf(const SurfaceInput& input, const QString& gridText);
// The grid is given as a list position: the caller decides what a grid text the list lacks means.
SurfaceInput SurfaceInputOf(const ProjectSurface& kept, int gridIndex);

}  // namespace core
