#include "support/GraphicsDrivers.h"

#include "engine/director/Director.h"
#include "engine/sdl/SdlGLView.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

namespace velvira_test {
namespace {

int pinLibrary(dl_phdr_info* info, std::size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

void keepGraphicsDriversLoaded() {
    static const bool pinned = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::SdlGLView* view = engine::SdlGLView::create("drivers", {8, 8, true});
        if (!view)
            return false;
        view->retain();
        dl_iterate_phdr(pinLibrary, nullptr);
        view->release();
        engine::AutoreleasePool::getInstance().clear();
        return true;
    }();
    (void)pinned;
}

} // namespace velvira_test
