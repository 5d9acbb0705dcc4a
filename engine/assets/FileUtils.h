#pragma once

#include "engine/assets/FileSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Finds assets by the names the game uses. A name is looked up as written under the asset folder;
// when that file is missing, a file of the same stem with another extension of the same kind serves
// (a ".wav" for an ".mp3", a ".json" layout for a ".csb"), tried in the order of alternativesFor().
// The asset folder is a folder of the file system or a folder inside a zip archive (FileSource);
// absolute full paths always name files of the file system.
class FileUtils {
  public:
    static FileUtils& getInstance();

    void setAssetRoot(const std::string& folder);
    // The assets in `folder` inside the zip archive `archivePath` ("" for its top). False, with the
    // reason in `error`, when the archive cannot be opened; the asset root is then left as it was.
    bool setAssetArchive(const std::string& archivePath, const std::string& folder, std::string& error);
    // The folder, or the archive's path and the folder inside it ("pack.zip:assets/pack").
    const std::string& getAssetRoot() const { return _root; }

    // The full path of an existing file under the asset folder, or empty. A name that is absolute or
    // climbs out with ".." is refused with a warning: a pack reads only its own files.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The largest asset file read: a larger one is refused, with a warning naming it, before any of it
    // is read, and reads as empty.
    static constexpr std::uintmax_t kMaxAssetFileBytes = 64u << 20;

    // Why the file must not be read whole ("asset ... is N bytes, larger than the limit of ..."), or empty
    // when its size is within the limit (or unknown: reading will tell).
    static std::string sizeProblem(const std::string& fullPath);

    // The whole file; empty when it cannot be read or is larger than kMaxAssetFileBytes.
    std::vector<std::uint8_t> getDataFromFile(const std::string& fullPath) const;
    std::string getStringFromFile(const std::string& fullPath) const;

    // The extensions that may stand in for `extension` (lower case, with the dot).
    static std::vector<std::string> alternativesFor(const std::string& extension);

  private:
    FileUtils();
    // Absolute paths are read from the file system, every other full path from the asset source.
    const FileSource& sourceOf(const std::string& fullPath) const;

    std::string _root = ".";
    std::unique_ptr<FileSource> _source;
};

} // namespace engine
