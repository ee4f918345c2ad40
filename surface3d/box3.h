#pragma once

#include <array>

namespace surface3d {

// An axis box, one interval per axis (x, y, z): low[axis] to high[axis].
struct Box3 {
    std::array<double, 3> low{-1, -1, -1};
    std::array<double, 3> high{1, 1, 1};

    bool operator==(const Box3&) const = default;
};

}  // namespace surface3d
