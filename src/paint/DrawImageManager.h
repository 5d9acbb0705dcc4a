#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawCopyManager.h"

#include <string>

// The painting surface of a scene. Turns the points of a finger stroke (in the painted sprite's own
// coordinates) into queued rectangles: a brush circle per point and, when gaps are filled, strips
// along the way from the previous point. A tick every 0.05 s paints a bounded number of them.
class DrawImageManager : public DrawCopyManager {
  public:
    static DrawImageManager* create();
    // The manager of the running scene, made and added to it (z-order 1000) on first use.
    static DrawImageManager* getInstance();

    ~DrawImageManager() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    const char* getClassName() const override { return "DrawImageManager"; }

    // Sets up a stroke; rectangles still queued from an earlier stroke are painted with these settings.
    void addDrawImage(engine::Sprite* sprite, std::string initFile, std::string drawFile,
                      std::string rangeFile, DRAWTYPE type, int radius, bool isAuto);
    void onBeganTouch(const engine::Vec2& p);
    void onMovedTouch(engine::Vec2 p, bool isRecord);
    void onEndTouch();
    void decodePointVector(engine::Vec2 p);
    void decodeLineVector(engine::Vec2 p, bool isHorizontal);

  public:
    DrawImageManager() = default;

  protected:
    engine::Vec2 _lastPoint;
    bool _isTouchEnded = false;

  private:
    static DrawImageManager* _s_instance;
};
