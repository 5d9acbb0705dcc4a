// Feeds arbitrary bytes to the particle-description reader: it must never crash, and a description it
// accepts must lie within the documented limits, every number finite.
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::ParticleDescription;

// The limit itself passes, negative values count by magnitude, and NaN or infinity fails.
bool within(float value, float limit) {
    return std::isfinite(value) && std::fabs(value) <= limit;
}

// Every field is listed by hand, so a number added to ParticleDescription goes unchecked until it
// is added here too.
bool withinLimits(const ParticleDescription& d) {
    const float m = ParticleDescription::kMaxMagnitude;
    const float size = ParticleDescription::kMaxParticleSize;
    for (float value : {d.duration,
                        d.emissionRate,
                        d.life,
                        d.lifeVariance,
                        d.angle,
                        d.angleVariance,
                        d.speed,
                        d.speedVariance,
                        d.gravity.x,
                        d.gravity.y,
                        d.radialAccel,
                        d.radialAccelVariance,
                        d.tangentialAccel,
                        d.tangentialAccelVariance,
                        d.startRadius,
                        d.startRadiusVariance,
                        d.endRadius,
                        d.endRadiusVariance,
                        d.rotatePerSecond,
                        d.rotatePerSecondVariance,
                        d.positionVariance.x,
                        d.positionVariance.y,
                        d.startSpin,
                        d.startSpinVariance,
                        d.endSpin,
                        d.endSpinVariance})
        if (!within(value, m))
            return false;
    // Sizes and their variances have a limit of their own, apart from the general magnitude.
    for (float value : {d.startSize, d.startSizeVariance, d.endSize, d.endSizeVariance})
        if (!within(value, size))
            return false;
    // Colour components are held only to the general magnitude, not to a range of 0 to 1.
    for (int i = 0; i < 4; ++i)
        for (float value : {d.startColor[i], d.startColorVariance[i], d.endColor[i], d.endColorVariance[i]})
            if (!within(value, m))
                return false;
    // A description that allows no particles at all counts as out of limits.
    return d.maxParticles > 0 && d.maxParticles <= ParticleDescription::kMaxParticles;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built with an explicit length, so zero bytes inside the input reach the parser instead of
    // ending the text.
    std::string xml(reinterpret_cast<const char*>(data), size);
    ParticleDescription description;
    std::string error;
    std::vector<std::string> warnings;
    // Either outcome can trap: an accepted description with a number out of limits, or a refusal
    // that gives no reason. The warnings are collected but not judged, so an accepted description
    // may carry some.
    if (ParticleDescription::parse(xml, description, error, &warnings)) {
        if (!withinLimits(description))
            __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
