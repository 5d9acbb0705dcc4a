#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace velvira_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end. Named
// by the process and a counter, so parallel test processes never meet.
class TempFolder {
  public:
    explicit TempFolder(const std::string& label = "test") {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("velvira-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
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
    // Writes `text` to a file of the folder, making its sub-folders.
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path _path;
};

} // namespace velvira_test
