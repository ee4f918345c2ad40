/*
 * Gives PlotInequality a body that takes its arguments and draws nothing.
 */
#include "plot/inequalitydrawing.h"

void PlotInequality(PlotRender&, InequalityRecord) {}
