#pragma once

#include "surface3d/surfacemesh.h"
#include "surface3d/surfacesettings.h"

namespace engine {
class SCForm;
}

namespace surface3d {

class SurfaceHost;

enum class BuildOutcome {
    Built,
    Unreadable,  // the formula does not compile, or a parametric text is not three parts
    NoRange,     // a bound the kind uses is not finite
    Stopped,     // the host said no more
};

struct BuildResult {
    BuildOutcome outcome = BuildOutcome::Built;
    SurfaceMesh mesh;
    // The samples per side of the coarser lattice that an implicit surface too dense for its grid was
    // built on (see kTriangleBudget); 0 when it was built on its grid.
    int coarserSamples = 0;
};

// Samples the surface the settings describe on `host`'s engine and triangulates it. Kinds 1 to 3 sample
// GridSize samples per side over the box's two free axes and are cut at the box's faces; kind 4 samples
// a lattice of the box and is cut by it; kinds 5 and 6 are built whole and the box fitted around them.
// Failed samples leave holes, the sheets of kinds 1 to 3, 5 and 6 reaching up to the rim where the surface
// stops being defined; closed sheets share their vertices along the seams where their parameters wrap.
// Calls `RowDone` after every row of samples.
BuildResult BuildSurfaceMesh(const SurfaceSettings& settings, engine::SCForm& engine, SurfaceHost& host);

}  // namespace surface3d
