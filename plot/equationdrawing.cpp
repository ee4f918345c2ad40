/*
 * Gives PlotEquation a body that takes its arguments and draws nothing.
 */
#include "plot/equationdrawing.h"

void PlotEquation(PlotRender&, QString, double, bool, zSolvedFor, bool, bool, bool, EvaluateType) {}
