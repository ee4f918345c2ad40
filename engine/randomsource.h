#pragma once

#include <cstdint>

namespace engine {

// The classic 24-bit linear congruential generator of the Basic runtimes, seedable so that runs repeat.
class RandomSource {
  public:
    void Seed(std::uint32_t seed) { state_ = seed & 0xFFFFFF; }
    // The next number in [0, 1), of single precision.
    float Next();
    // The number that Next returned last.
    float Last() const { return static_cast<float>(state_) / 16777216.0f; }
    // Basic's Rnd(x): x < 0 reseeds from x and draws, x = 0 repeats the last number, x > 0 draws.
    float Rnd(double x);

  private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace engine
