#include "engine/assets/FileUtils.h"

#include "engine/base/ConfinedPath.h"
#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setAssetRoot(const std::string& folder) {
    _root = folder.empty() ? "." : folder;
}

std::vector<std::string> FileUtils::alternativesFor(const std::string& extension) {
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
    if (!staysInside(name)) {
        Log::warning("files",
                     "asset name \"" + printableText(name) + "\" leads outside the asset folder: not read");
        return {};
    }
    fs::path path = fs::path(_root) / name;
    std::error_code ec;
    if (fs::is_regular_file(path, ec))
        return path.string();
    for (const std::string& ext : alternativesFor(path.extension().string())) {
        fs::path other = path;
        other.replace_extension(ext);
        if (fs::is_regular_file(other, ec))
            return other.string();
    }
    return {};
}

namespace {

// The whole file, read in one piece after its size was checked.
template <typename Bytes> Bytes readWhole(const std::string& fullPath) {
    if (std::string problem = FileUtils::sizeProblem(fullPath); !problem.empty()) {
        Log::warning("files", problem);
        return {};
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(fullPath, ec);
    if (ec)
        return {};
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return {};
    Bytes bytes(static_cast<std::size_t>(size), {});
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

std::string FileUtils::sizeProblem(const std::string& fullPath) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(fullPath, ec);
    if (ec || size <= kMaxAssetFileBytes)
        return {};
    return "asset \"" + fullPath + "\" is " + std::to_string(size) + " bytes, larger than the limit of " +
           std::to_string(kMaxAssetFileBytes) + ": not read";
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& fullPath) const {
    return readWhole<std::vector<std::uint8_t>>(fullPath);
}

std::string FileUtils::getStringFromFile(const std::string& fullPath) const {
    return readWhole<std::string>(fullPath);
}

} // namespace engine
