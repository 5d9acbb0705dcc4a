#pragma once

namespace engine {

// Keeps every shared library now loaded (the GL driver SDL opened for a renderer among them) in memory
// until the process ends. SDL unloads the driver with its last renderer; kept, the leak checker of a
// sanitizer build can still scan and name the driver's own allocations at exit instead of reporting
// them as leaks of an unknown module.
void keepDriverLibrariesLoaded();

} // namespace engine
