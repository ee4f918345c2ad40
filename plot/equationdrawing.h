#pragma once

#include "plot/plotenums.h"

#include <QString>

class PlotRender;

// Draws one equation on the render's picture: y = f(x), x = f(y), r = f(theta) or an implicit
// equation, with its domain conditions, dashes, evaluation colours, end points and derivative.
void PlotEquation(PlotRender& render, QString Equation, double Color, bool AsymptoteFunction,
                  zSolvedFor SolvedFor, bool PlotDerivative, bool ShowPoint, bool Evaluate,
                  EvaluateType Type);
