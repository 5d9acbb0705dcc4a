#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared uniform generator (32-bit Mersenne twister), seedable so a scripted run repeats.
class Random {
  public:
    static void seed(std::uint32_t value);
    // Both ends included.
    static int randomInt(int low, int high);
    // In [0, 1).
    static float random01();
    // In [-1, 1), for particle variances.
    static float randomMinus1To1() { return random01() * 2.0f - 1.0f; }
    static std::mt19937& generator();
};

} // namespace engine
