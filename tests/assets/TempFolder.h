/*
 * Gives a test a folder of its own for as long as the object lives, and writes files into it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        std::random_device entropy;
        _path = std::filesystem::temp_directory_path() / ("velvira-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form doesn't throw on a failed removal, which matters inside a
        // destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = _path / name;
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path _path;
};
