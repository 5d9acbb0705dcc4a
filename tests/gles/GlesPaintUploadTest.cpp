/*
 * Paints strokes on a face, draws its sprite's texture unscaled and reads the frame back, to see
 * that a second stroke sends only part of the picture to the GPU. The fixture adds an 8 × 8 EGL
 * context and a GLES renderer to PaintedFaceTest, whose own set-up comes first and tear-down last.
 */
#include "paint/PaintedFace.h"

#include "engine/gles/EglContext.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace {

// The painted face drawn by the GLES renderer.
class GlesPaintUploadTest : public PaintedFaceTest {
  protected:
    void SetUp() override {
        PaintedFaceTest::SetUp();
        std::string error;
        context = engine::EglContext::create(8, 8, error);
        ASSERT_NE(context, nullptr) << error;
        renderer = std::make_unique<engine::GlesRenderer>();
    }
    void TearDown() override {
        renderer.reset();
        context.reset();
        PaintedFaceTest::TearDown();
    }
    // The face's picture drawn unscaled over the whole frame, read back.
    std::vector<std::uint8_t> drawFace() {
        renderer->beginFrame(8, 8, {0, 0, 0, 255}, false);
        const engine::Texture2D& face = *sprite->getTexture();
        renderer->drawTexture(face, {}, face.getContentSize(), {}, false, false, engine::BlendMode::Alpha);
        renderer->endFrame();
        std::vector<std::uint8_t> rgba(8 * 8 * 4);
        EXPECT_TRUE(renderer->readFrame(rgba.data()));
        return rgba;
    }

    std::unique_ptr<engine::EglContext> context;
    std::unique_ptr<engine::GlesRenderer> renderer;
};

TEST_F(GlesPaintUploadTest, AStrokeUploadsOnlyWhatItPainted) {
    paintAt(2, 2);
    // This first draw has to upload the picture; only after it can a partial upload show.
    EXPECT_EQ(drawFace(), sprite->getTexture()->getPixels());
    paintAt(6, 6);
    const std::vector<std::uint8_t> frame = drawFace();
    const engine::PixelRect upload = renderer->getTextures().lastUpload();
    // An empty upload would pass the area check below too.
    EXPECT_FALSE(upload.isEmpty());
    EXPECT_LT(upload.area(), 8u * 8u) << "the whole picture was uploaded again";
    EXPECT_EQ(frame, sprite->getTexture()->getPixels());
}

} // namespace
