#pragma once

#include "engine/scene/Layer.h"
#include "scenes/HouseIndex.h"

namespace engine {
class Scene;
}

class GameBGLayer;
class GameMain;
class MenuLayer;

// The play scene layer: one room at a time, built from the room number. Its children stand in the
// order background, girl, room mediator (tag 100), menu.
class GameScene : public engine::Layer {
  public:
    static engine::Scene* createScene(int houseIndex, bool isrefresh);
    static GameScene* create();
    ~GameScene() override;
    bool init() override;
    const char* getClassName() const override { return "GameScene"; }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void initRoomContent();
    void createMenuLayer(bool prev, bool next);
    // The dress-up scene's show state, in and out, behind a white flash.
    void showRoom();
    void makeupRoom();
    void enterStickRoom(int stickIndex);
    void leaveStickRoom();

    MenuLayer* getMenuLayer() const { return _menuLayer; }
    bool isPrevButton() const { return _isPrevButton; }
    bool isNextButton() const { return _isNextButton; }
    GameBGLayer* getBGLayer() const { return _bgLayer; }
    // Moves the menu layer to height y (the banner's offset), when there is one.
    void moveMenuTo(float y);

    static int _houseIndex;
    static bool isrefresh;
    static GameMain* gameMediator;
    static GameScene* gameScene;
    static float menuOffY;

  private:
    // Runs the white flash: fade in 0.5 s, `midpoint`, fade out 0.5 s, `end`. False when one is running.
    bool whiteFlash(std::function<void()> midpoint, std::function<void()> end);
    void onShowMidpoint();
    void onShowEnd();
    void onDressUpMidpoint();
    void onDressUpEnd();

    GameBGLayer* _bgLayer = nullptr;
    engine::Vec2 _backMenuPos;
    engine::Vec2 _girlPos;
    bool _isPrevButton = false;
    bool _isNextButton = false;
    MenuLayer* _menuLayer = nullptr;
};
