#pragma once

#include "plot/plotstorage.h"

class PlotRender;

// Shades the integral record under its curve, or between its two curves, and draws the curves.
void PlotIntegral(PlotRender& render, IntegralRecord record);
