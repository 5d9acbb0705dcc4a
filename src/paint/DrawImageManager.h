#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawCopyManager.h"

#include <string>

// The painting surface of a scene. Turns the points of a finger stroke (in the painted sprite's own
// coordinates) into queued rectangles: a brush circle per point and, when gaps are filled, strips
// along the way from the previous point. A tick every 0.05 s paints a bounded number of them.
//
// However far a finger jumps, the queue stays bounded and the painting exact: strips that lie wholly
// outside every picture the engine can hold (kMaxPictureSide a side) paint nothing and are not
// queued, so a move adds at most kMaxPictureSide + 1100 of them; a move to a point that is not finite
// is ignored; and when the queue reaches kMaxQueuedRects, its older half is painted at once.
class DrawImageManager : public DrawCopyManager {
  public:
    static constexpr std::size_t kMaxQueuedRects = 1 << 16;

    static DrawImageManager* create();
    // The manager of the running scene, made and added to it (z-order 1000) on first use.
    static DrawImageManager* getInstance();
    // The surface of the running scene, or null when none was made (makes none).
    static DrawImageManager* existing() { return _s_instance; }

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
    // Queues one rectangle, painting the older half of the queue first when it is full.
    void queue(const DrawRect& rect);
    // Paints up to `count` of the oldest queued rectangles with the stroke's operation.
    void paintOldest(std::size_t count);
    // Gap strips from the previous point along x (or y): `steps` of them, one a pixel.
    void fillGapAlongX(float dx, float slope, int steps);
    void fillGapAlongY(float dy, float slope, int steps);

    static DrawImageManager* _s_instance;
};
