/*
 * Steps a 24-bit linear congruential state; Rnd reseeds from a negative argument before drawing.
 */
#include "engine/randomsource.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {

float RandomSource::Next() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return Last();
}

float RandomSource::Rnd(double x) {
    if (x < 0) {
        // Clamped to the float range so the conversion stays defined; equal negative arguments
        // give equal seeds.
        const auto bits = std::bit_cast<std::uint32_t>(
            static_cast<float>(std::max(x, -static_cast<double>(std::numeric_limits<float>::max()))));
        state_ = (bits + (bits >> 24)) & 0xFFFFFFu;
        return Next();
    }
    if (x == 0) return Last();
    return Next();
}

}  // namespace engine
