#pragma once

#include "engine/director/Director.h"
#include "engine/sdl/SdlGLView.h"

#include <gtest/gtest.h>

#include <cstdlib>

// A fixture with a real off-screen SDL view of 64 × 64 pixels on the director.
class HeadlessViewTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        view = engine::SdlGLView::create("test", {kSize, kSize, true});
        ASSERT_NE(view, nullptr);
        engine::Director::getInstance().setOpenGLView(view);
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    engine::SdlGLView* view = nullptr;
};
