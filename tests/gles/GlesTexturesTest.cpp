#include "GlesFixture.h"

#include "engine/image/Texture2D.h"

using engine::Color4B;
using engine::PixelRect;

namespace {

// Both ways a changed region reaches GL: rows skipped in place, and rows packed first.
class GlesUploadTest : public GlesFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GlesUploadTest, ARegionChangedIsUploadedAloneAndDrawnAsThePicture) {
    renderer->getTextures().setUnpackRows(GetParam());
    engine::Texture2D* picture = plain(8, 8, {0, 0, 0, 255});
    beginFrame();
    draw(*picture, 0, 0);
    endFrame();
    EXPECT_EQ(renderer->getTextures().lastUpload(), PixelRect::whole(8, 8));

    std::vector<std::uint8_t> changed = picture->getPixels();
    for (int y = 2; y < 5; ++y)
        for (int x = 3; x < 5; ++x) {
            std::uint8_t* p = &changed[(y * 8 + x) * 4];
            p[0] = static_cast<std::uint8_t>(40 * x);
            p[1] = static_cast<std::uint8_t>(50 * y);
            p[2] = 255;
        }
    picture->updateRegion(changed.data(), {3, 2, 2, 3});
    beginFrame();
    draw(*picture, 0, 0);
    const std::vector<std::uint8_t> frame = endFrame();
    EXPECT_EQ(renderer->getTextures().lastUpload(), (PixelRect{3, 2, 2, 3}));
    EXPECT_EQ(frame, changed);
}

INSTANTIATE_TEST_SUITE_P(Paths, GlesUploadTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RowsSkippedInPlace" : "RowsPackedFirst";
                         });

TEST_F(GlesFixture, ATextureUnusedForAWhileIsFreedAndMadeAgainFromItsPixels) {
    double now = 0;
    renderer->getTextures().setClock([&now] { return now; });
    engine::Texture2D* picture = texture(1, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}});
    beginFrame();
    draw(*picture, 0, 0);
    endFrame();
    EXPECT_EQ(renderer->getTextures().size(), 1u);
    now += engine::GlesTextures::kSecondsKept / 2;
    beginFrame();
    endFrame();
    EXPECT_EQ(renderer->getTextures().size(), 1u) << "freed too soon";
    now += engine::GlesTextures::kSecondsKept;
    beginFrame();
    endFrame();
    EXPECT_EQ(renderer->getTextures().size(), 0u);
    EXPECT_EQ(renderer->getTextures().residentBytes(), 0u);

    beginFrame();
    draw(*picture, 0, 0);
    const std::vector<std::uint8_t> frame = endFrame();
    EXPECT_EQ(renderer->getTextures().lastUpload(), PixelRect::whole(1, 2));
    EXPECT_EQ(pixelAt(frame, 0, 6), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 0, 7), (Color4B{0, 255, 0, 255}));
}

TEST_F(GlesFixture, QuadsSharingATextureAndABlendGoOutInOneDrawCall) {
    engine::Texture2D* dot = plain(1, 1, {255, 255, 255, 255});
    engine::Texture2D* other = plain(1, 1, {255, 0, 0, 255});
    beginFrame();
    for (int i = 0; i < 40; ++i)
        draw(*dot, static_cast<float>(i % 8), static_cast<float>(i / 8));
    endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1u);

    beginFrame();
    for (int i = 0; i < 10; ++i) {
        draw(*dot, 0, 0);
        draw(*other, 1, 0);
    }
    draw(*dot, 2, 0, {}, engine::BlendMode::Additive);
    fill(3, 0, 1, 1, {0, 0, 255, 255});
    endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 22u);
}

} // namespace
