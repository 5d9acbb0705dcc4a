#include "engine/base/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 engine(5489u);
    return engine;
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

int Random::randomInt(int low, int high) {
    if (high < low)
        return low;
    // Own mapping instead of std::uniform_int_distribution, whose output differs between libraries.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    std::uint64_t value = static_cast<std::uint64_t>(generator()()) * span >> 32;
    return static_cast<int>(low + static_cast<std::int64_t>(value));
}

float Random::random01() {
    // 24 random bits give every float in [0, 1) on a uniform grid, never 1.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

} // namespace engine
