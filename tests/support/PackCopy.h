#pragma once

#include <filesystem>
#include <string>

namespace velvira_test {

// Fills `folder` with links to every file of the pack built with the project but `except`, which the
// caller writes there damaged (or leaves missing).
inline void linkPackExcept(const std::filesystem::path& folder, const std::string& except) {
    for (const auto& entry : std::filesystem::directory_iterator(VELVIRA_ASSET_PACK_DIR))
        if (entry.path().filename() != except)
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
}

} // namespace velvira_test
