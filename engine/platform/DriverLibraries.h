#pragma once

#include <string>
#include <vector>

namespace engine {

// The shared libraries loaded in the process now, by path.
std::vector<std::string> loadedLibraries();

// Keeps every library loaded since `before` was taken (the GL driver SDL or EGL opened for a window, a
// renderer or a context) in memory until the process ends. SDL unloads the driver with its last
// renderer; kept, the leak checker of a sanitizer build can still scan and name the driver's own
// allocations at exit instead of reporting them as leaks of an unknown module, or tripping over the
// thread-local storage of one that is gone. Libraries that were loaded before (SDL's audio drivers among
// them) are left as they are.
void keepLibrariesLoadedSince(const std::vector<std::string>& before);

} // namespace engine
