#pragma once

#include "toolkit/GameDropMediator.h"

// The girl's mediator: loads the girl layout of the room, opens and closes her eyes and flaps the
// dress-up girl's wings.
class GameMain : public GameDropMediator {
  public:
    static GameMain* create();
    ~GameMain() override;
    bool init() override;
    const char* getClassName() const override { return "GameMain"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void Renwuzhengyan();
    void RenwuBiyan();
    // The current girl's eyes, when there is a girl on stage.
    static void openGirlEyes();
    static void closeGirlEyes();
    // The current girl layout, or null when no girl is on stage.
    static engine::Node* currentGirlNode() {
        return gameMainInstance ? gameMainInstance->_girlNode : nullptr;
    }
    void girlAnimation(engine::Node* girl);

    // The girl layout's root; null in the show and magic-wand rooms.
    engine::Node* _girlNode = nullptr;

    static GameMain* gameMainInstance;
};
