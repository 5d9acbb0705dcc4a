/*
 * Prepares a surface with its pictures, brush and sprite already set, so that a test paints a dot
 * with one call to paintAt. Gap filling is off, so a move queues its circle alone and the tick
 * that follows paints it.
 */
#pragma once

#include "PaintFixture.h"

#include "engine/scene/Sprite.h"

// A black 8 x 8 face painted white by a copy brush of radius 2.
class PaintedFaceTest : public PaintFixture {
  protected:
    void SetUp() override {
        PaintFixture::SetUp();
        writePicture("face.png", 8, 8, plainBytes(8, 8, 0, 0, 0, 255));
        writePicture("white.png", 8, 8, plainBytes(8, 8, 255, 255, 255, 255));
        sprite = engine::Sprite::create("face.png");
        // create returns an autoreleased sprite; this reference keeps it alive until TearDown.
        sprite->retain();
        surface = &probe();
        surface->addDrawImage(sprite, "face.png", "white.png", "", DRAW_COPY, 2, false);
    }
    void TearDown() override {
        sprite->release();
        PaintFixture::TearDown();
    }
    void paintAt(float x, float y) {
        surface->onMovedTouch({x, y}, true);
        surface->update(0.05f);
    }

    engine::Sprite* sprite = nullptr;
    PaintProbe* surface = nullptr;
};
