#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Scene;
class Sprite;
} // namespace engine

// The menu of every play scene: the toggle with its fold-out column (home, sound, restart, photo) in the
// top-left corner and the previous-room and next-room buttons in the top-right corner. It has no
// listener of its own: the rooms hand it their touches through menuButton.
class MenuLayer : public engine::Layer {
  public:
    static MenuLayer* create();
    MenuLayer();
    ~MenuLayer() override;
    const char* getClassName() const override { return "MenuLayer"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // With no touch: builds the buttons. With a touch: acts on the button it hits; true when the menu
    // used the touch.
    bool menuButton(engine::Touch* touch, bool closeOnly, bool prev, bool next);
    void closeMenu();
    void backMenuFunc(engine::Node* button);
    void _backMenuFunc(engine::Node* button);
    void callback();

    bool isOpen() const { return homeMenuSprite != nullptr; }
    // A white layer over the running scene that fades in and runs `steps` while the screen is white.
    void whiteFade(engine::FiniteTimeAction* steps);
    // The pictures of the buttons, folded in and out, as the sound stands now.
    static std::vector<std::string> pictures();

    static engine::Sprite* XMenuSprite;
    static engine::Sprite* _XMenuSprite;
    static engine::Sprite* homeMenuSprite;
    static engine::Sprite* soundMenuSprite;
    static engine::Sprite* refreshMenuSprite;
    static engine::Sprite* photoMenuSprite;
    static engine::Sprite* starMenuSprite;
    static engine::Sprite* backMenuSprite;
    static engine::Sprite* _backMenuSprite;

    // Set by the title screen, which stands above the play scenes: the scene the home button opens
    // (null: the button only closes the menu) and the game's sound switch the menu turns.
    static engine::Scene* (*homeScene)();
    static bool* soundSwitch;

  private:
    void build(bool prev, bool next);
    bool actOnOpenMenu(const engine::Vec2& point);
    void openMenu();
    void toggleSound();
    engine::Sprite* addButton(const char* picture, float scale);

    engine::Size _winSize;
};
