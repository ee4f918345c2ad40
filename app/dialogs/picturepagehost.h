#pragma once

#include "plot/plotenums.h"

#include <QString>

class Plot;

namespace dialogs {

// What the picture page needs of the main window besides its graph.
class PicturePageHost {
  public:
    virtual ~PicturePageHost() = default;

    // The main window's 3D input tab is the selected one: the page saves the 3D view then.
    virtual bool SurfaceTabSelected() const = 0;
    // Replays the main window's input into the page's graph; reports its own failures.
    virtual void ReplayInto(Plot& preview) = 0;
    // Writes the main window's 3D picture; throws std::exception with a description.
    virtual void SaveSurfacePicture(const QString& path, ImageFormat format) = 0;
};

}  // namespace dialogs
