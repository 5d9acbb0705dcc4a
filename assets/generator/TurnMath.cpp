#include "assets/generator/TurnMath.h"

#include <cmath>

namespace assetgen {

double sinTurns(double turns) {
    // Into [-0.25, 0.25] turn, where the series converges fast; sin(π - x) = sin(x).
    double t = turns - std::floor(turns); // [0, 1)
    if (t > 0.5)
        t -= 1.0; // (-0.5, 0.5]
    if (t > 0.25)
        t = 0.5 - t;
    else if (t < -0.25)
        t = -0.5 - t;
    const double x = t * 6.283185307179586;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 10; ++n) {
        term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

} // namespace assetgen
