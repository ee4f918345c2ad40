#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icons we draw ourselves, SVG files in resources/icons beside the executables. An unknown
// name gives an empty icon. The set:
//   asymptote, axes, axis-color, back, background-color, contact, copy, curvetta, cut, default-range,
//   derivative, exit, font, font-color, font-size, frame, full-screen, grid, help, hidden, info, integral,
//   mouse-coordinates, move-down, move-to, move-up, new, note, numbers, open, pan-down, pan-left, pan-right,
//   pan-up, paste, pointwell-concave, pointwell-convex, pointwell-decreasing, pointwell-increasing,
//   pointwell-inflection, pointwell-maximum, pointwell-minimum, pointwell-x-intercept, pointwell-y-intercept,
//   picture, picture-bmp, picture-jpg, picture-png, plotted, points, quality, range, remove, replot, samples,
//   save, save-as, support, table, thickness, tips, tool-abacist, tool-areamark, tool-nestwork,
//   tool-pointwell, tool-slopewise, tool-vertexa, transparent, tutorial, whats-new, zoom-axis, zoom-in,
//   zoom-out, zoom-reset
class CommandIcons {
  public:
    static QIcon icon(const QString& name);
    static QString path(const QString& name);
    // The folder of the icons: <application dir>/resources/icons unless set otherwise.
    static void setDirectory(const QString& directory);
    static QString directory();
};

}  // namespace platform
