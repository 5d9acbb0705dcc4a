#pragma once

#include "engine/director/Director.h"
#include "engine/sdl/SdlGLView.h"
#include "support/GraphicsDrivers.h"

#include <gtest/gtest.h>

// A fixture with a real off-screen SDL view of 64 × 64 pixels on the director.
class HeadlessViewTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        velvira_test::keepGraphicsDriversLoaded();
        view = engine::SdlGLView::create("test", {kSize, kSize, true});
        ASSERT_NE(view, nullptr);
        engine::Director::getInstance().setOpenGLView(view);
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    engine::SdlGLView* view = nullptr;
};
