#pragma once

namespace assetgen {

// sin(2π·turns) from additions and multiplications only, so the pack's tones and star points come
// out bit for bit the same whatever C library the machine has.
double sinTurns(double turns);
inline double cosTurns(double turns) {
    return sinTurns(turns + 0.25);
}

} // namespace assetgen
