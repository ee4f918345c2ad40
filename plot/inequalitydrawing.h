#pragma once

#include "plot/plotstorage.h"

class PlotRender;

// Shades the inequality record (one inequality or a pair) and draws its boundaries.
void PlotInequality(PlotRender& render, InequalityRecord record);
