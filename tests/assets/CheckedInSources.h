/*
 * Lists the checked-in asset sources by folder and extension, and bundles them into the options
 * that buildPack takes. Manifests are drawn from, while layouts and particle files are copied as
 * they are. A folder that doesn't exist gives an empty list.
 */
#pragma once

#include "assets/generator/PackBuilder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The repository's asset sources, as the build hands them to the generator.
inline std::vector<std::filesystem::path> checkedIn(const std::string& folder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    std::filesystem::path dir = std::filesystem::path(VELVIRA_ASSET_SOURCE_DIR) / folder;
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    // directory_iterator promises no order, so sorting keeps the list the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

inline assetgen::PackOptions checkedInPack(const std::filesystem::path& outDir) {
    assetgen::PackOptions options{outDir, VELVIRA_LABEL_FONT, checkedIn("manifest", ".json"),
                                  checkedIn("layouts", ".json")};
    for (const auto& plist : checkedIn("particles", ".plist"))
        options.copies.push_back(plist);
    return options;
}
