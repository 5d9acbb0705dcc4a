#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace enginetest {

// A fresh folder for one test, removed afterwards. Named by the process, so parallel test
// processes do not meet.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name) {
        _path = std::filesystem::temp_directory_path() /
                ("velvira-" + name + "-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::string file(const std::string& name) const { return (_path / name).string(); }

  private:
    std::filesystem::path _path;
};

} // namespace enginetest
