#include "GlesFixture.h"

#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

using engine::Color4B;
using engine::PixelRect;

namespace {

// The pixels of a picture `width` wide with `region` given colours of their own.
std::vector<std::uint8_t> withRegionChanged(std::vector<std::uint8_t> rgba, int width,
                                            const PixelRect& region) {
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(40 * x);
            p[1] = static_cast<std::uint8_t>(50 * y);
            p[2] = 255;
        }
    return rgba;
}

// The first 8 columns of a picture `width` wide: what a frame shows of it drawn at the origin.
std::vector<std::uint8_t> leftColumns(const std::vector<std::uint8_t>& rgba, int width) {
    std::vector<std::uint8_t> shown;
    for (int y = 0; y < 8; ++y)
        shown.insert(shown.end(), rgba.begin() + y * width * 4, rgba.begin() + (y * width + 8) * 4);
    return shown;
}

// Both ways a changed region reaches a texture of its own: rows skipped in place, and rows packed first.
class GlesUploadTest : public GlesFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GlesUploadTest, ARegionChangedIsUploadedAloneAndDrawnAsThePicture) {
    renderer->getTextures().setUnpackRows(GetParam());
    constexpr int kWide = engine::GlesAtlas::kMostSide + 44; // too wide to share a page
    engine::Texture2D* picture = plain(kWide, 8, {0, 0, 0, 255});
    beginFrame();
    draw(*picture, 0, 0);
    endFrame();
    EXPECT_EQ(renderer->getTextures().lastUpload(), PixelRect::whole(kWide, 8));

    const PixelRect region{3, 2, 2, 3};
    const std::vector<std::uint8_t> changed = withRegionChanged(picture->getPixels(), kWide, region);
    picture->updateRegion(changed.data(), region);
    beginFrame();
    draw(*picture, 0, 0);
    const std::vector<std::uint8_t> frame = endFrame();
    EXPECT_EQ(renderer->getTextures().lastUpload(), region);
    EXPECT_EQ(frame, leftColumns(changed, kWide));
}

// Small pictures share a page: each samples at its border as a texture of its own clamped to its edge,
// before and after a change that reaches the edge.
TEST_F(GlesFixture, APictureInAPageIsFilteredAsIfClampedToItsOwnEdge) {
    engine::Texture2D* red = plain(4, 4, {255, 0, 0, 255});
    engine::Texture2D* green = plain(4, 4, {0, 255, 0, 255});
    const auto drawnTwiceAsLarge = [&](engine::Texture2D& picture) {
        beginFrame();
        renderer->drawTexture(picture, {}, {8, 8}, {}, false, false, engine::BlendMode::Alpha);
        return endFrame();
    };
    beginFrame();
    draw(*red, 0, 0);
    endFrame();
    std::vector<std::uint8_t> frame = drawnTwiceAsLarge(*green);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(pixelAt(frame, x, y), (Color4B{0, 255, 0, 255})) << "at " << x << ", " << y;

    std::vector<std::uint8_t> changed = green->getPixels();
    for (int y = 0; y < 4; ++y)
        changed[(y * 4 + 3) * 4 + 1] = 0, changed[(y * 4 + 3) * 4 + 2] = 255; // the right column blue
    green->updateRegion(changed.data(), {3, 0, 1, 4});
    frame = drawnTwiceAsLarge(*green);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(pixelAt(frame, 7, y), (Color4B{0, 0, 255, 255})) << "row " << y;
        EXPECT_EQ(pixelAt(frame, 0, y), (Color4B{0, 255, 0, 255})) << "row " << y;
    }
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

namespace {

// Drawing into a frame, or only into an off-screen picture as a headless run's photo does.
void drawOnce(GlesFixture& fixture, bool offscreen, const engine::Texture2D* picture) {
    if (offscreen) {
        fixture.renderer->beginOffscreen(GlesFixture::kSize, GlesFixture::kSize);
        if (picture)
            fixture.draw(*picture, 0, 0);
        engine::Image pixels;
        fixture.renderer->endOffscreen(pixels);
    } else {
        fixture.beginFrame();
        if (picture)
            fixture.draw(*picture, 0, 0);
        fixture.endFrame();
    }
}

struct EndedCase {
    const char* name;
    int width;
    bool offscreen;
};

class GlesEndedTextureTest : public GlesFixture, public ::testing::WithParamInterface<EndedCase> {};

} // namespace

// The copy of a texture that ends is freed once the drawing it ended during is over, whatever the clock
// says: in a page of the atlas or a texture of its own, after a frame or after off-screen drawing alone.
TEST_P(GlesEndedTextureTest, TheCopyOfATextureThatEndsIsFreed) {
    const EndedCase& c = GetParam();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width) * 4 * 4, 255);
    auto* picture = new engine::Texture2D();
    ASSERT_TRUE(picture->initWithRawData(rgba.data(), c.width, 4));
    drawOnce(*this, c.offscreen, picture);
    EXPECT_EQ(renderer->getTextures().size(), 1u);
    picture->release();
    EXPECT_EQ(renderer->getTextures().size(), 1u) << "freed while drawing";
    drawOnce(*this, c.offscreen, nullptr);
    EXPECT_EQ(renderer->getTextures().size(), 0u);
    if (!engine::GlesAtlas::takes(c.width, 4)) {
        EXPECT_EQ(renderer->getTextures().residentBytes(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PagesAndOwnTextures, GlesEndedTextureTest,
    ::testing::Values(EndedCase{"InAPageAfterAFrame", 4, false}, EndedCase{"InAPageAfterOffScreen", 4, true},
                      EndedCase{"OfItsOwnAfterAFrame", engine::GlesAtlas::kMostSide + 44, false},
                      EndedCase{"OfItsOwnAfterOffScreen", engine::GlesAtlas::kMostSide + 44, true}),
    [](const ::testing::TestParamInfo<EndedCase>& info) { return std::string(info.param.name); });

// A headless run draws no frame between its photos: textures they no longer draw expire all the same.
TEST_F(GlesFixture, ATextureUnusedForAWhileIsFreedWhenOnlyOffScreenPicturesAreDrawn) {
    double now = 0;
    renderer->getTextures().setClock([&now] { return now; });
    engine::Texture2D* picture = plain(2, 2, {255, 0, 0, 255});
    drawOnce(*this, true, picture);
    EXPECT_EQ(renderer->getTextures().size(), 1u);
    now += engine::GlesTextures::kSecondsKept / 2;
    drawOnce(*this, true, nullptr);
    EXPECT_EQ(renderer->getTextures().size(), 1u) << "freed too soon";
    now += engine::GlesTextures::kSecondsKept;
    drawOnce(*this, true, nullptr);
    EXPECT_EQ(renderer->getTextures().size(), 0u);
}

TEST_F(GlesFixture, QuadsSharingATextureAndABlendGoOutInOneDrawCall) {
    engine::Texture2D* dot = plain(1, 1, {255, 255, 255, 255});
    beginFrame();
    for (int i = 0; i < 40; ++i)
        draw(*dot, static_cast<float>(i % 8), static_cast<float>(i / 8));
    endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1u);
    EXPECT_EQ(renderer->drawsLastFrame(), 40u);
}

TEST_F(GlesFixture, SmallPicturesAndColoursShareADrawCallUntilTheBlendOrTextureChanges) {
    engine::Texture2D* dot = plain(1, 1, {255, 255, 255, 255});
    engine::Texture2D* other = plain(2, 1, {255, 0, 0, 255});
    engine::Texture2D* wide = plain(engine::GlesAtlas::kMostSide + 1, 1, {0, 0, 255, 255});
    beginFrame();
    for (int i = 0; i < 10; ++i) {
        draw(*dot, 0, 0);
        draw(*other, 1, 0);
        fill(3, 0, 1, 1, {0, 0, 255, 255});
    }
    EXPECT_EQ(renderer->drawCalls(), 0u) << "sent before the batch was over";
    draw(*dot, 2, 0, {}, engine::BlendMode::Additive);
    fill(3, 0, 1, 1, {0, 0, 255, 255});
    for (int i = 0; i < 5; ++i) {
        draw(*wide, 0, 1);
        draw(*dot, 0, 2);
    }
    endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 13u);
}

// A picture of its own drawn one texel on one pixel is sampled unfiltered, scaled it is filtered: both in one
// frame, each as it should be.
TEST_F(GlesFixture, APictureDrawnUnscaledAndScaledInOneFrameIsFilteredOnlyWhereScaled) {
    constexpr int kWide = engine::GlesAtlas::kMostSide + 2; // a texture of its own
    std::vector<Color4B> stripes;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kWide; ++x)
            stripes.push_back(x % 2 == 0 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255});
    engine::Texture2D* picture = texture(kWide, 2, stripes);
    beginFrame({0, 0, 255, 255});
    engine::AffineTransform scaled;
    scaled.ty = 4;
    renderer->drawTexture(*picture, scaled, {kWide * 1.5f, 3}, {}, false, false, engine::BlendMode::Alpha);
    draw(*picture, 0, 0);
    const std::vector<std::uint8_t> frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 0, 7), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 1, 7), (Color4B{255, 255, 255, 255}));
    const Color4B between = pixelAt(frame, 1, 2);
    EXPECT_GT(between.r, 20) << "the scaled picture was not filtered";
    EXPECT_LT(between.r, 235) << "the scaled picture was not filtered";
}

} // namespace
