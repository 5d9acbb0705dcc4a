#pragma once

#include "toolkit/ListIconMediator.h"

// A list entry that knows its index and hands taps and pull-out drags to the room that is open.
class GameListIconMediator : public ListIconMediator {
  public:
    static GameListIconMediator* create();
    const char* getClassName() const override { return "GameListIconMediator"; }

    // An icon for the item's picture: a copy over the plate, then a copy with the overlay. Carries one
    // extra reference, for the list.
    static GameListIconMediator* initSprite(int num, engine::Sprite* sprite, const char* overlay,
                                            const char* top, const char* bottom, const char* plate);

    virtual int getnum() const { return _num; }
    virtual void setnum(int num) { _num = num; }
    virtual bool getisvertical() const { return _isvertical; }
    virtual void setisvertical(bool isVertical) { _isvertical = isVertical; }
    virtual engine::Node* getparentNode() const { return _parentNode; }
    virtual void setparentNode(engine::Node* node) { _parentNode = node; }

    void onBeginTouch(engine::Touch* touch) override;
    void onMoveTouch(engine::Touch* touch) override;
    void onEndTouch(engine::Touch* touch) override;
    void onClick() override;
    void onEnter() override;
    void onExit() override;

  public:
    GameListIconMediator() = default;

  private:
    engine::Sprite* picture() const;

    int _num = 0;
    bool _isvertical = false;
    engine::Node* _parentNode = nullptr;
};
