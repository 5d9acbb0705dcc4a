/*
 * Reads files from a folder on disk, turning file errors into false or an empty optional instead
 * of exceptions.
 */
#include "engine/assets/FileSource.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

std::string FolderFileSource::located(const std::string& name) const {
    // Joining an absolute name drops the folder and yields the name itself, so names have to be
    // checked before they get here.
    return (fs::path(_folder) / name).string();
}

bool FolderFileSource::isFile(const std::string& fullName) const {
    std::error_code ec;
    return fs::is_regular_file(fullName, ec);
}

std::optional<std::uintmax_t> FolderFileSource::size(const std::string& fullName) const {
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(fullName, ec);
    if (ec)
        return std::nullopt;
    return bytes;
}

std::optional<std::size_t> FolderFileSource::read(const std::string& fullName, char* out,
                                                  std::size_t size) const {
    std::ifstream in(fullName, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.read(out, static_cast<std::streamsize>(size));
    // Less than size when the file is shorter, which is not a failure.
    return static_cast<std::size_t>(in.gcount());
}

} // namespace engine
