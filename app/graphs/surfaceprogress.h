#pragma once

namespace graphs {

// What the 3D progress bar shows for a progress value of the 3D graph: the value kept to 0..100 (0
// for a value that is not a number), and whether the bar stays (it goes at 100 or more).
struct SurfaceProgress {
    int value = 0;
    bool visible = true;
};

SurfaceProgress SurfaceProgressFor(double value);

}  // namespace graphs
