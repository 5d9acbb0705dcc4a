#pragma once

#include "engine/image/Image.h"
#include "paint/DrawImageManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Opens up a surface's queues, caches and state for the painting tests.
class PaintProbe : public DrawImageManager {
  public:
    using DrawManager::_drawIcons;
    using DrawManager::_initIcons;
    using DrawManager::_isDirty;
    using DrawManager::_pendingRects;
    using DrawManager::_rangeIcons;
    using DrawManager::_sprite;
    using DrawManager::_workRects;
};

// A clean engine, a temporary asset folder for tiny PNG pictures the test writes, and surfaces and
// pictures that go away with the test.
class PaintFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a PNG into the asset folder.
    void writePicture(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba);
    engine::Image& picture(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Every pixel the same.
    engine::Image& plainPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a);
    PaintProbe& probe();
    // A running scene for the stroke manager to live in.
    void runScene();

  private:
    std::filesystem::path _folder;
    std::string _oldRoot;
    std::vector<std::unique_ptr<engine::Image>> _pictures;
    std::vector<PaintProbe*> _probes;
};

// The bytes of pixel (x, y), rows counted upward from the bottom edge.
std::vector<std::uint8_t> pixelAt(const engine::Image& image, int x, int y);
std::vector<std::uint8_t> plainBytes(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a);
