#include "engine/assets/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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
    fs::path given(name);
    fs::path path = given.is_absolute() ? given : fs::path(_root) / given;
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

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& fullPath) const {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FileUtils::getStringFromFile(const std::string& fullPath) const {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace engine
