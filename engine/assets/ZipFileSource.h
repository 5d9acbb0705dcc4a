#pragma once

#include "engine/assets/FileSource.h"

#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace engine {

// Files inside a zip archive: the phone's application package, or a zip of the asset pack. The
// archive is opened once and read in place; its entries may be stored or deflated. A damaged entry
// is said in the log with its name and reads as missing data. Full names are the entries' names.
class ZipFileSource : public FileSource {
  public:
    // The archive at `archivePath` with the asset root at `folder` inside it ("" for its top). Null, with
    // `error` saying why, when it cannot be opened as a zip archive.
    static std::unique_ptr<ZipFileSource> open(const std::string& archivePath, const std::string& folder,
                                               std::string& error);
    ~ZipFileSource() override;

    std::string located(const std::string& name) const override;
    bool isFile(const std::string& fullName) const override;
    std::optional<std::uintmax_t> size(const std::string& fullName) const override;
    std::optional<std::size_t> read(const std::string& fullName, char* out, std::size_t size) const override;

  private:
    ZipFileSource(zip* archive, std::string archivePath, std::string folder);
    // The entry's index, or -1.
    long long indexOf(const std::string& fullName) const;

    zip* _archive;
    std::string _archivePath;
    std::string _folder;       // empty, or ending in '/'
    mutable std::mutex _mutex; // libzip's archive is not to be used from two threads at once
};

} // namespace engine
