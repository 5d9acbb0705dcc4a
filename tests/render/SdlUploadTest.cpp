// The SDL backend uploads a texture whole the first time, then only the region a change touched, and
// the picture it draws is the texture's as it is now.
#include "render/HeadlessView.h"

#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

#include <vector>

using namespace engine;

namespace {

constexpr int kTextureSide = 16;

std::vector<std::uint8_t> plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < kTextureSide * kTextureSide; ++i)
        rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
}

class SdlUploadTest : public HeadlessViewTest {
  protected:
    // The texture drawn 1:1 with its top-left corner at the frame's; the frame's pixels go into `frame`.
    void draw() {
        auto& renderer = dynamic_cast<SdlRenderer&>(view->getRenderer());
        view->beginFrame();
        const AffineTransform nodeToWorld{1, 0, 0, 1, 0, static_cast<float>(kSize - kTextureSide)};
        renderer.drawTexture(texture, nodeToWorld, {kTextureSide, kTextureSide}, {}, false, false,
                             BlendMode::Alpha);
        view->endFrame();
        view->readFramePixels(frame);
    }
    std::uint64_t uploaded() {
        return dynamic_cast<SdlRenderer&>(view->getRenderer()).getTextureStore().uploadedBytes();
    }

    Texture2D texture;
    Image frame;
};

TEST_F(SdlUploadTest, AChangedRegionIsUploadedAloneAndShows) {
    texture.initWithRawData(plain(255, 0, 0).data(), kTextureSide, kTextureSide);
    draw();
    EXPECT_EQ(uploaded(), kTextureSide * kTextureSide * 4u);
    const PixelRect region{4, 5, 3, 2};
    texture.updateRegion(plain(0, 0, 255).data(), region);
    draw();
    EXPECT_EQ(uploaded(), kTextureSide * kTextureSide * 4u + region.area() * 4u);
    for (int y = 0; y < kTextureSide; ++y)
        for (int x = 0; x < kTextureSide; ++x) {
            const bool inside = x >= 4 && x < 7 && y >= 5 && y < 7;
            const std::uint8_t* pixel = frame.getData() + (static_cast<std::size_t>(y) * kSize + x) * 4;
            EXPECT_EQ(pixel[0], inside ? 0 : 255) << x << "," << y;
            EXPECT_EQ(pixel[2], inside ? 255 : 0) << x << "," << y;
        }
}

} // namespace
