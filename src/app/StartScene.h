#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The title screen.
class StartScene : public engine::Layer {
  public:
    static StartScene* create();
    static engine::Scene* createScene(bool fromRoom);
    const char* getClassName() const override { return "StartScene"; }

  public:
    StartScene() = default;
};
