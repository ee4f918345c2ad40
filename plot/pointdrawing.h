#pragma once

class PlotRender;

// One point at world (x, y): a filled disc of radius 6, or a ring 1.5 pixels wide whose inside is
// opaque background colour (also on a transparent background).
void DrawPoint(PlotRender& render, double x, double y, double color, bool filled);
