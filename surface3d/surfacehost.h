#pragma once

namespace surface3d {

// What the mesh builder and the renderer call back while they work. Each answers whether the work may
// go on; a host that was superseded or is going away answers false and the work stops at once.
class SurfaceHost {
  public:
    virtual ~SurfaceHost() = default;
    // One row of samples is done; `percent` (below 100) of the building is.
    virtual bool RowDone(double percent) = 0;
    // A stretch of drawing is done.
    virtual bool MayGoOn() = 0;
};

}  // namespace surface3d
