/*
 * Paints spots on an 8 x 8 picture through the fixture and checks which texture the sprite then
 * shows and how many pixels reach the renderer. The first pass moves the sprite off the cached
 * texture of the file. Later passes change the surface's own texture in place and raise its
 * version, unless something else has retained it: then the sprite gets another one.
 */
#include "PaintedFace.h"

#include "engine/director/Director.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace {

class TextureUploadTest : public PaintedFaceTest {
  protected:
    bool showsPaintedPicture() const {
        const engine::Image* painted = surface->getInitImage();
        return sprite->getTexture()->getPixels() ==
               std::vector<std::uint8_t>(painted->getData(), painted->getData() + painted->getDataLen());
    }
};

TEST_F(TextureUploadTest, PaintedPassShowsThePictureAndLeavesTheFilesTextureClean) {
    engine::Texture2D* shared =
        engine::Director::getInstance().getTextureCache().getTextureForKey("face.png");
    paintAt(4, 4);
    EXPECT_NE(sprite->getTexture(), shared);
    EXPECT_TRUE(showsPaintedPicture());
    EXPECT_EQ(shared->getPixels(), plainBytes(8, 8, 0, 0, 0, 255));
}

TEST_F(TextureUploadTest, PassThatChangesNothingUploadsNothing) {
    paintAt(4, 4);
    engine::Texture2D* shown = sprite->getTexture();
    const std::uint64_t version = shown->getVersion();
    // (40, 40) lies far outside the 8 x 8 picture, so this pass touches no pixel.
    paintAt(40, 40);
    surface->update(0.05f);
    EXPECT_EQ(sprite->getTexture(), shown);
    EXPECT_EQ(shown->getVersion(), version);
}

TEST_F(TextureUploadTest, LaterPassesRefreshTheSurfacesOwnTexture) {
    paintAt(2, 2);
    engine::Texture2D* shown = sprite->getTexture();
    const std::uint64_t version = shown->getVersion();
    paintAt(6, 6);
    EXPECT_EQ(sprite->getTexture(), shown);
    EXPECT_GT(shown->getVersion(), version);
    EXPECT_TRUE(showsPaintedPicture());
}

// Someone else holding the old texture keeps the old picture, as with a fresh texture per pass.
TEST_F(TextureUploadTest, TextureHeldElsewhereIsReplacedNotChanged) {
    paintAt(2, 2);
    engine::Texture2D* held = sprite->getTexture();
    // This extra reference is what makes the texture count as held elsewhere; the release at the
    // end balances it.
    held->retain();
    const std::vector<std::uint8_t> before = held->getPixels();
    paintAt(6, 6);
    EXPECT_NE(sprite->getTexture(), held);
    EXPECT_EQ(held->getPixels(), before);
    EXPECT_TRUE(showsPaintedPicture());
    held->release();
}

// A brush of radius 2 changes the 3 x 3 pixels around its centre; rows are counted from the top here.
TEST_F(TextureUploadTest, LaterPassesUploadOnlyThePixelsTheyChanged) {
    engine::NullRenderer renderer;
    // Draws first, because lastUpload() tells of the upload that the draw brings about.
    auto uploaded = [&] {
        renderer.drawTexture(*sprite->getTexture(), engine::AffineTransform::identity(), {8, 8}, {}, false,
                             false, engine::BlendMode::Alpha);
        return renderer.lastUpload();
    };
    paintAt(2, 2);
    EXPECT_EQ(uploaded(), engine::PixelRect::whole(8, 8));
    paintAt(6, 6);
    // Columns 5 to 7 surround x = 6; y = 6 from below is row 8 - 6 = 2 from the top, so the rows
    // are 1 to 3.
    EXPECT_EQ(uploaded(), (engine::PixelRect{5, 1, 3, 3}));
    paintAt(2, 6);
    EXPECT_EQ(uploaded(), (engine::PixelRect{1, 1, 3, 3}));
    EXPECT_TRUE(showsPaintedPicture());
}

TEST_F(TextureUploadTest, WithoutSpriteThePixelsStillChange) {
    surface->addDrawImage(nullptr, "face.png", "white.png", "", DRAW_COPY, 2, false);
    paintAt(4, 4);
    EXPECT_EQ(pixelAt(*surface->getInitImage(), 4, 4)[0], 255);
}

} // namespace
