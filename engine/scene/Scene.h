#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows. Takes the window size; its position names its lower-left corner.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    const char* getTypeName() const override { return "Scene"; }

  public:
    Scene();
};

} // namespace engine
