/*
 * Gives PlotIntegral a body that takes its arguments and draws nothing.
 */
#include "plot/integraldrawing.h"

void PlotIntegral(PlotRender&, IntegralRecord) {}
