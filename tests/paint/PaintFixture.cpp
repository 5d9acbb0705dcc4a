/*
 * Gives a painting test a reset engine and an asset folder of its own, and undoes both afterwards.
 * SetUp points the asset root at the new folder, so files from writePicture are found by bare
 * name. Surfaces and pictures made by the helpers stay in the fixture's lists until TearDown, so
 * the references handed out hold for the whole test.
 */
#include "PaintFixture.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/image/PngCodec.h"
#include "engine/scene/Scene.h"

#include <random>

void PaintFixture::SetUp() {
    engine::Director::getInstance().reset();
    engine::Log::clear();
    std::random_device seed;
    // The random number keeps test processes running side by side out of each other's folder.
    _folder = std::filesystem::temp_directory_path() / ("velvira-paint-" + std::to_string(seed()));
    std::filesystem::create_directories(_folder);
    _oldRoot = engine::FileUtils::getInstance().getAssetRoot();
    engine::FileUtils::getInstance().setAssetRoot(_folder.string());
}

void PaintFixture::TearDown() {
    // Surfaces go first, since they may still point at images in _pictures, which are freed
    // further down.
    for (PaintProbe* probe : _probes)
        probe->release();
    _probes.clear();
    engine::Director::getInstance().reset();
    _pictures.clear();
    engine::FileUtils::getInstance().setAssetRoot(_oldRoot);
    std::filesystem::remove_all(_folder);
    engine::Log::clear();
}

void PaintFixture::writePicture(const std::string& name, int width, int height,
                                const std::vector<std::uint8_t>& rgba) {
    // A failed assertion leaves just this helper; the calling test runs on.
    ASSERT_EQ(engine::encodePngFile((_folder / name).string(), width, height, rgba.data()), "");
}

engine::Image& PaintFixture::picture(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Held by unique_ptr, so a growing vector moves pointers and not images, and earlier
    // references stay good.
    _pictures.push_back(std::make_unique<engine::Image>());
    _pictures.back()->initWithRawData(rgba.data(), width, height);
    return *_pictures.back();
}

engine::Image& PaintFixture::plainPicture(int width, int height, std::uint8_t r, std::uint8_t g,
                                          std::uint8_t b, std::uint8_t a) {
    return picture(width, height, plainBytes(width, height, r, g, b, a));
}

PaintProbe& PaintFixture::probe() {
    _probes.push_back(new PaintProbe());
    return *_probes.back();
}

void PaintFixture::runScene() {
    engine::Director::getInstance().runWithScene(engine::Scene::create());
    engine::Director::getInstance().step();
}

std::vector<std::uint8_t> pixelAt(const engine::Image& image, int x, int y) {
    // Rows are stored top first while y counts up from 1, so y must lie in 1 to height. In a 2 x 2
    // image (1, 1) gives 4 * (1 + 2 * 1) = 12, the last pixel.
    const std::size_t i =
        4 * (static_cast<std::size_t>(x) +
             static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight() - y));
    return {image.getData() + i, image.getData() + i + 4};
}

std::vector<std::uint8_t> plainBytes(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a) {
    std::vector<std::uint8_t> bytes;
    for (int n = 0; n < width * height; ++n)
        bytes.insert(bytes.end(), {r, g, b, a});
    return bytes;
}
