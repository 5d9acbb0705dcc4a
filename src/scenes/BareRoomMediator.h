#pragma once

#include "toolkit/GameDropMediator.h"

// The mediator of a room whose tools are not part of the game yet: the room shows its background, the
// girl and the menu, hands every touch to the menu as the rooms do, and answers the back key.
class BareRoomMediator : public GameDropMediator {
  public:
    static BareRoomMediator* create();
    const char* getClassName() const override { return "BareRoomMediator"; }

    virtual engine::Node* getReaderUINode() const { return _readerUINode; }
    virtual void setReaderUINode(engine::Node* node) { _readerUINode = node; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

  private:
    engine::Node* _readerUINode = nullptr;
};
