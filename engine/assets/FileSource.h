#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Where the asset files are read from: a folder of the file system or an archive (the phone's
// application package is a zip archive). Names are the source's full names, as located() gives them.
class FileSource {
  public:
    virtual ~FileSource() = default;
    // The full name of `name` (relative to the asset root): what the other calls take.
    virtual std::string located(const std::string& name) const = 0;
    virtual bool isFile(const std::string& fullName) const = 0;
    // The file's size in bytes, or nothing when it is not there.
    virtual std::optional<std::uintmax_t> size(const std::string& fullName) const = 0;
    // Reads the first `size` bytes of the file into `out`; how many were read, or nothing on a failure
    // (said in the log, naming the file).
    virtual std::optional<std::size_t> read(const std::string& fullName, char* out,
                                            std::size_t size) const = 0;
};

// Files in a folder of the file system; full names are paths.
class FolderFileSource : public FileSource {
  public:
    explicit FolderFileSource(std::string folder) : _folder(std::move(folder)) {}
    std::string located(const std::string& name) const override;
    bool isFile(const std::string& fullName) const override;
    std::optional<std::uintmax_t> size(const std::string& fullName) const override;
    std::optional<std::size_t> read(const std::string& fullName, char* out, std::size_t size) const override;

  private:
    std::string _folder;
};

} // namespace engine
