#include "app/GameStatics.h"

#include <vector>

namespace GameStatics {
namespace {

// Built on first use: joins run while the program's statics are being made, in any order.
std::vector<void (*)()>& joined() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

Join::Join(void (*resetStatics)()) {
    joined().push_back(resetStatics);
}

void reset() {
    for (void (*resetStatics)() : joined())
        resetStatics();
}

} // namespace GameStatics
