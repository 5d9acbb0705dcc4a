#include "support/GraphicsDrivers.h"

#include "engine/director/Director.h"
#include "engine/sdl/SdlGLView.h"

#include <cstdlib>

namespace velvira_test {

void keepGraphicsDriversLoaded() {
    static const bool pinned = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The view keeps the libraries it loaded after it is gone.
        if (!engine::SdlGLView::create("drivers", {8, 8, true}))
            return false;
        engine::AutoreleasePool::getInstance().clear();
        return true;
    }();
    (void)pinned;
}

} // namespace velvira_test
