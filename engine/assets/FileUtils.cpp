/*
 * Turns the asset names a game uses into full paths and reads whole files from them.
 * fullPathForFilename() checks the name, lets the current source locate it and tries related
 * extensions; its result is what the reading calls take. sourceOf() then picks the file system or
 * the asset source for that path, and readWhole() checks the size before it allocates. Changing
 * the root or archive replaces the source, so relative full paths obtained earlier are then looked
 * up in the new one.
 */
#include "engine/assets/FileUtils.h"

#include "engine/assets/ZipFileSource.h"
#include "engine/base/ConfinedPath.h"
#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"

#include <filesystem>

namespace engine {
namespace fs = std::filesystem;

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

// Relies on _root being declared before _source, so that it already holds its default here.
FileUtils::FileUtils() : _source(std::make_unique<FolderFileSource>(_root)) {}

void FileUtils::setAssetRoot(const std::string& folder) {
    _root = folder.empty() ? "." : folder;
    _source = std::make_unique<FolderFileSource>(_root);
}

bool FileUtils::setAssetArchive(const std::string& archivePath, const std::string& folder,
                                std::string& error) {
    std::unique_ptr<ZipFileSource> archive = ZipFileSource::open(archivePath, folder, error);
    if (!archive)
        return false;
    // Changed only after the archive has opened, which keeps the old root and source together on a
    // failure.
    _root = archivePath + ":" + folder;
    _source = std::move(archive);
    return true;
}

const FileSource& FileUtils::sourceOf(const std::string& fullPath) const {
    // The "/" plays no part: only located() uses the folder, and this source is just given full
    // paths.
    static const FolderFileSource fileSystem("/");
    if (fs::path(fullPath).is_absolute())
        return fileSystem;
    return *_source;
}

std::vector<std::string> FileUtils::alternativesFor(const std::string& extension) {
    // The requested extension is in its own list, so it may be tried twice, which changes nothing.
    // The match is exact: ".PNG" gets no alternatives.
    if (extension == ".mp3" || extension == ".ogg" || extension == ".wav")
        return {".wav", ".ogg", ".mp3"};
    if (extension == ".csb")
        return {".json"};
    if (extension == ".png" || extension == ".jpg")
        return {".png", ".jpg"};
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty())
        return {};
    // Must come before located(), where an absolute name would replace the asset folder.
    if (!staysInside(name)) {
        Log::warning("files",
                     "asset name \"" + printableText(name) + "\" leads outside the asset folder: not read");
        return {};
    }
    fs::path given(name);
    const std::string path = _source->located(name);
    const FileSource& source = sourceOf(path);
    if (source.isFile(path))
        return path;
    // For a missing "hit.mp3" this tries "hit.wav", then "hit.ogg"; the first that exists wins.
    for (const std::string& ext : alternativesFor(given.extension().string())) {
        const std::string other = fs::path(path).replace_extension(ext).generic_string();
        if (source.isFile(other))
            return other;
    }
    return {};
}

namespace {

// The whole file, read in one piece after its size was checked.
template <typename Bytes> Bytes readWhole(const FileSource& source, const std::string& fullPath) {
    if (std::string problem = FileUtils::sizeProblem(fullPath); !problem.empty()) {
        Log::warning("files", problem);
        return {};
    }
    const std::optional<std::uintmax_t> size = source.size(fullPath);
    if (!size)
        return {};
    Bytes bytes(static_cast<std::size_t>(*size), {});
    const std::optional<std::size_t> read =
        source.read(fullPath, reinterpret_cast<char*>(bytes.data()), bytes.size());
    // Cuts the buffer to what really arrived; a failed read leaves it empty, just like an empty
    // file.
    bytes.resize(read.value_or(0));
    return bytes;
}

} // namespace

std::string FileUtils::sizeProblem(const std::string& fullPath) {
    const std::optional<std::uintmax_t> size = getInstance().sourceOf(fullPath).size(fullPath);
    // A file of exactly the limit still passes.
    if (!size || *size <= kMaxAssetFileBytes)
        return {};
    return "asset \"" + fullPath + "\" is " + std::to_string(*size) + " bytes, larger than the limit of " +
           std::to_string(kMaxAssetFileBytes) + ": not read";
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& fullPath) const {
    return readWhole<std::vector<std::uint8_t>>(sourceOf(fullPath), fullPath);
}

std::string FileUtils::getStringFromFile(const std::string& fullPath) const {
    return readWhole<std::string>(sourceOf(fullPath), fullPath);
}

} // namespace engine
