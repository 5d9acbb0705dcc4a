#include "engine/platform/DriverLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

int addName(dl_phdr_info* info, std::size_t, void* names) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
    return 0;
}

} // namespace

std::vector<std::string> loadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(addName, &names);
    return names;
}

void keepLibrariesLoadedSince(const std::vector<std::string>& before) {
    for (const std::string& name : loadedLibraries())
        if (std::find(before.begin(), before.end(), name) == before.end())
            // Opening again with RTLD_NODELETE marks the library as never to be unloaded; RTLD_NOLOAD
            // loads nothing new. The handle's reference is kept, so it is never closed either.
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace engine
