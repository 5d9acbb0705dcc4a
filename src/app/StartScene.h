#pragma once

#include "engine/scene/Layer.h"
#include "scenes/HouseIndex.h"

namespace engine {
class Scene;
}

// The title screen: the girl slides in and sways, butterflies fly along the layout's paths, the start
// buttons pulse; the start button opens the skin-care room behind a loading picture.
class StartScene : public engine::Layer {
  public:
    static StartScene* create();
    static engine::Scene* createScene(bool fromRoom);
    ~StartScene() override;
    bool init() override;
    void onEnter() override;
    const char* getClassName() const override { return "StartScene"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    // Starts decoding the title's pictures on the engine's threads: the logo asks as it comes up.
    static void prefetchPictures();
    void setLoading(engine::Node* parent, houseType house);
    void initAnimation(engine::Node* background);
    void hudieAnimation(engine::Node* butterfly);
    void girlAnimation(engine::Node* girl);

    // Opened from a room rather than after the logo.
    static bool _isNoStart;
    // The game's sound switch, shared with the menu.
    static bool isSound;

  private:
    void flyButterfly(engine::Node* butterfly, engine::Node* path, float rest);

    bool _isStarted = false;
    engine::Node* _startNode = nullptr;
    engine::Node* _playerNode = nullptr;
    engine::Node* _titleNode = nullptr;
};
