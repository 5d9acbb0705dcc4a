#pragma once

#include "toolkit/GameMediator.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The photo screen: the captured girl, framed on a dimmed backdrop, with save, e-mail and close buttons.
// It swallows every touch while it is shown.
class PrintScreen : public GameMediator {
  public:
    static PrintScreen* create();
    ~PrintScreen() override;
    const char* getClassName() const override { return "PrintScreen"; }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onRun();
    // The pictures the screen shows besides the capture.
    static std::vector<std::string> pictures();

  private:
    engine::Sprite* _closeSprite = nullptr;
    engine::Sprite* _shareSprite = nullptr;
    engine::Sprite* _saveSprite = nullptr;
    engine::Sprite* _emailSprite = nullptr;
};
