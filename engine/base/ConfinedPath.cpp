/*
 * Judges a name by its text alone, without touching the disk.
 */
#include "engine/base/ConfinedPath.h"

#include <filesystem>

namespace engine {

bool staysInside(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.has_root_path())
        return false;
    // Whole parts are compared: "a/../b" is refused although it stays inside, while "..a" passes.
    for (const std::filesystem::path& part : path)
        if (part == "..")
            return false;
    return true;
}

} // namespace engine
