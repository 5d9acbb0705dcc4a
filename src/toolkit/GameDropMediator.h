#pragma once

#include "paint/DrawTypes.h"
#include "toolkit/GameMediator.h"

namespace engine {
class Sprite;
class Touch;
} // namespace engine

class MenuLayer;

// The base of the rooms and of the girl's mediator: lifting a tool out of the room's layout, dragging a
// copy of it under the finger, starting its painting stroke, and putting it back at release.
class GameDropMediator : public GameMediator {
  public:
    ~GameDropMediator() override;
    const char* getClassName() const override { return "GameDropMediator"; }

    virtual engine::Node* getClickTargetNode() const { return _clickTargetNode; }
    virtual void setClickTargetNode(engine::Node* node) { _clickTargetNode = node; }
    virtual engine::Node* getDropTargetNode() const { return _dropTargetNode; }
    virtual void setDropTargetNode(engine::Node* node) { _dropTargetNode = node; }
    virtual int getPageMaxNum() const { return _pageMaxNum; }
    virtual void setPageMaxNum(int count) { _pageMaxNum = count; }

    void onEnter() override;
    void onExit() override;

    void onBegin(engine::Touch* touch);
    void onMove(engine::Touch* touch);
    void onEnd(engine::Touch* touch);
    void onEndCallBack();
    void onEndCallBackManural();
    void addDropIcon(const engine::Vec2& position);
    static engine::Sprite* cloneSprite(engine::Sprite* sprite);
    void onMakeBegin(engine::Touch* touch);
    void initMianmo(const char* spriteName, const char* initFile, const char* drawFile, DRAWTYPE type,
                    int radius, bool isAuto, const char* soundName, engine::Touch* touch);
    void initTumo(engine::Sprite* sprite, const char* initFile, const char* drawFile, DRAWTYPE type,
                  int radius, bool isAuto, engine::Touch* touch);
    static void yanhuaParticleEffect(engine::Node* node, const engine::Vec2& position, float divisor);
    static void setMenuLayerTouch(MenuLayer* menuLayer, engine::Touch* touch);

    // The girl layout's root, which the play scene gives a room.
    virtual engine::Node* getReaderUINode() const { return _readerUINode; }
    virtual void setReaderUINode(engine::Node* node) { _readerUINode = node; }

    // The dragged copy, or null.
    engine::Sprite* getDropIcon() const { return _dropIcon; }

    static int _verticleCurListType;
    static int _horizontalCurListType;

  protected:
    // The makeup room's current eyeliner colour, for the eyeliner pencil's stroke.
    virtual int eyelinerIndex() const { return 0; }
    // The skin-care room slides the lemon slices off the face when the sprayer is picked up.
    virtual void checkLemonVisible() {}

    engine::Sprite* _dropIcon = nullptr;
    engine::Node* _clickTargetNode = nullptr;
    engine::Node* _dropTargetNode = nullptr;
    int _pageMaxNum = 0;

  private:
    engine::Node* _readerUINode = nullptr;
};
