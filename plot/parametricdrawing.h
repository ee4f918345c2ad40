#pragma once

#include "plot/plotstorage.h"

class PlotRender;

// Draws the parametric record, Cartesian or polar, with the axes over it.
void PlotParametric(PlotRender& render, ParametricRecord record);
