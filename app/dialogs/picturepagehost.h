#pragma once

class Plot;
class Terrain;

namespace dialogs {

// What the picture page needs of the main window besides its graph.
class PicturePageHost {
  public:
    virtual ~PicturePageHost() = default;

    // The main window's 3D input tab is the selected one: the page shows and saves its 3D view then.
    virtual bool SurfaceTabSelected() const = 0;
    // Replays the main window's input into the page's graph, or into its 3D view when the 3D tab is
    // the selected one; reports its own failures.
    virtual void ReplayInto(Plot& preview, Terrain& surface) = 0;
};

}  // namespace dialogs
