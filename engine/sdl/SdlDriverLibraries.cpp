#include "engine/sdl/SdlDriverLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace engine {
namespace {

int keepLoaded(dl_phdr_info* info, std::size_t, void*) {
    // Opening again with RTLD_NODELETE marks the library as never to be unloaded; RTLD_NOLOAD loads
    // nothing new. The handle's reference stays, so it is not closed either.
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

void keepDriverLibrariesLoaded() {
    dl_iterate_phdr(keepLoaded, nullptr);
}

} // namespace engine
