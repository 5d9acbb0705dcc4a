#pragma once

#include "engine/scene/Layer.h"

// The play scene layer: one room at a time.
class GameScene : public engine::Layer {
  public:
    const char* getClassName() const override { return "GameScene"; }

    // Moves the scene's menu layer to height y (the banner's offset), when it has one.
    void moveMenuTo(float y);

    static int _houseIndex;
    static bool isrefresh;
    static GameScene* gameScene;
    static float menuOffY;

  protected:
    engine::Layer* _menuLayer = nullptr;
};
