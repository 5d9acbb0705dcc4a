#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct PackOptions {
    std::filesystem::path outDir;
    std::string fontFile; // empty: no text is drawn
    std::vector<std::filesystem::path> manifests;
    // Checked-in files taken into the pack as they are (layouts, particle descriptions).
    std::vector<std::filesystem::path> copies;
};

struct PackSummary {
    int pictures = 0;
    int sounds = 0;
    int copies = 0;
};

// Builds the flat pack folder: every manifest's pictures and tones, then the copied files. Two entries
// that would write the same file are an error naming both. Throws ManifestError.
PackSummary buildPack(const PackOptions& options);

} // namespace assetgen
