/*
 * Decides when the kept grid and axes layers are stale. Each layer request compares its source
 * with the stored one, field by field, and any difference resets both layers.
 */
#include "plot/render/decorationlayers.h"

namespace plot {

bool DecorationLayers::Source::operator==(const Source& other) const {
    return width == other.width && height == other.height && transform.xScale == other.transform.xScale &&
           transform.yScale == other.transform.yScale && transform.OriginX == other.transform.OriginX &&
           transform.OriginY == other.transform.OriginY && view == other.view &&
           axisColor == other.axisColor && covered == other.covered && forFile == other.forFile;
}

DecorationLayers& DecorationLayers::Matching(const Source& source) {
    // A reset clears the drawn flags and the kept pixels together.
    if (!source_ || !(*source_ == source)) {
        source_ = source;
        grid_ = Layer();
        axes_ = Layer();
    }
    return *this;
}

}  // namespace plot
