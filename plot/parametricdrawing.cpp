/*
 * Gives PlotParametric a body that takes its arguments and draws nothing.
 */
#include "plot/parametricdrawing.h"

void PlotParametric(PlotRender&, ParametricRecord) {}
