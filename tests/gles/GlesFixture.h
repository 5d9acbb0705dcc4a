#pragma once

#include "engine/gles/EglContext.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A GLES renderer in an EGL context of its own, drawing frames of kSize × kSize pixels into a picture that
// is read back.
class GlesFixture : public ::testing::Test {
  public:
    static constexpr int kSize = 8;

    void SetUp() override {
        std::string error;
        context = engine::EglContext::create(kSize, kSize, error);
        ASSERT_NE(context, nullptr) << error;
        renderer = std::make_unique<engine::GlesRenderer>();
    }
    void TearDown() override {
        renderer.reset();
        for (engine::Texture2D* texture : textures)
            texture->release();
        context.reset();
    }

    // A texture of width × height pixels, given row by row from the top.
    engine::Texture2D* texture(int width, int height, const std::vector<engine::Color4B>& pixels) {
        std::vector<std::uint8_t> rgba;
        for (const engine::Color4B& p : pixels)
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        auto* made = new engine::Texture2D();
        made->initWithRawData(rgba.data(), width, height);
        textures.push_back(made);
        return made;
    }
    engine::Texture2D* plain(int width, int height, const engine::Color4B& color) {
        return texture(width, height,
                       std::vector<engine::Color4B>(static_cast<std::size_t>(width) * height, color));
    }
    void beginFrame(const engine::Color4B& clear = {0, 0, 0, 255}) {
        renderer->beginFrame(kSize, kSize, clear, false);
    }
    // Ends the frame and reads it, first row = top.
    std::vector<std::uint8_t> endFrame() {
        renderer->endFrame();
        std::vector<std::uint8_t> rgba(kSize * kSize * 4);
        EXPECT_TRUE(renderer->readFrame(rgba.data()));
        return rgba;
    }
    // The texture drawn unscaled with its lower-left corner at (x, y).
    void draw(const engine::Texture2D& picture, float x, float y, const engine::Color4B& tint = {},
              engine::BlendMode blend = engine::BlendMode::Alpha, bool flipX = false, bool flipY = false) {
        engine::AffineTransform at;
        at.tx = x;
        at.ty = y;
        renderer->drawTexture(picture, at, picture.getContentSize(), tint, flipX, flipY, blend);
    }
    void fill(float x, float y, float width, float height, const engine::Color4B& color) {
        engine::AffineTransform at;
        at.tx = x;
        at.ty = y;
        renderer->drawSolidRect(at, {width, height}, color);
    }

    std::unique_ptr<engine::EglContext> context;
    std::unique_ptr<engine::GlesRenderer> renderer;
    std::vector<engine::Texture2D*> textures;
};

// The pixel at column x, row y (from the top) of an RGBA picture kSize pixels wide.
inline engine::Color4B pixelAt(const std::vector<std::uint8_t>& rgba, int x, int y, int width = 8) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}
