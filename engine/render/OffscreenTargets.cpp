/*
 * Pops the newest entry of a stack, so nested drawings close in reverse order, and converts
 * read-back pixels in the shared buffer before the image takes them.
 */
#include "engine/render/OffscreenTargets.h"

#include "engine/image/Image.h"
#include "engine/render/StraightAlpha.h"

namespace engine {

bool OffscreenTargets::closeIntoTarget() {
    const bool intoTarget = _intoTarget.back();
    _intoTarget.pop_back();
    return intoTarget;
}

void OffscreenTargets::give(Image& pixels, int width, int height, bool read) {
    if (!read) {
        pixels.initWithSize(width, height);
        return;
    }
    unpremultiply(_pixels);
    pixels.initWithRawData(_pixels.data(), width, height);
}

} // namespace engine
