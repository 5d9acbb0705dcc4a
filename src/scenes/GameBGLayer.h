#pragma once

#include "engine/scene/Layer.h"

// The room's background layout; in the dress-up scene also the hidden show background (tag 100).
class GameBGLayer : public engine::Layer {
  public:
    static GameBGLayer* create(int houseIndex);
    static GameBGLayer* create();
    ~GameBGLayer() override;
    bool init() override;
    const char* getClassName() const override { return "GameBGLayer"; }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    static GameBGLayer* gameBGLayer;
    // The room the next background is built for.
    static int _houseIndex;
};
