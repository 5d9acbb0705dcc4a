/*
 * Points the process-wide asset root at a new folder under the system's temporary directory, so
 * that a test can fill it with text files and pictures for the engine to find. Construction saves
 * the old root and switches over; destruction switches back and deletes the folder with its
 * contents. Objects alive at the same time must therefore end in reverse order of creation.
 */
#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/image/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A throw-away asset folder that the asset look-up reads while the object lives.
class TempAssets {
  public:
    TempAssets() : _previousRoot(engine::FileUtils::getInstance().getAssetRoot()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Unique per test and process: ctest runs tests of both builds side by side.
        std::string leaf = "velvira-" + std::to_string(::getpid()) + "-" +
                           (test ? std::string(test->test_suite_name()) + "." + test->name() : "assets");
        _root = std::filesystem::temp_directory_path() / leaf;
        // A folder left by an earlier process with the same id and test name would mix its files
        // into this one.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        engine::FileUtils::getInstance().setAssetRoot(_root.string());
    }
    ~TempAssets() {
        engine::FileUtils::getInstance().setAssetRoot(_previousRoot);
        std::filesystem::remove_all(_root);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::string write(const std::string& name, const std::string& text) const {
        std::filesystem::path path = _root / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    void writePicture(const std::string& name, int width, int height) const {
        // Four bytes a pixel, each 255, make opaque white.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 255);
        ASSERT_EQ(engine::encodePngFile((_root / name).string(), width, height, rgba.data()), "");
    }

  private:
    std::string _previousRoot;
    std::filesystem::path _root;
};
