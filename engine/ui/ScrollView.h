#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

// A window onto a larger content node (the container) that the finger drags along one axis. The view's
// box is (0, 0)-view size in its own space; the content offset is the container's position in it. The
// largest offset is (0, 0) (the content's lower-left corner on the view's), the smallest view size −
// content size. Dragging moves the content with the finger; a flick decelerates; content dragged past an
// end bounces back. What lies outside the view is clipped away when drawn. The view claims and swallows
// touches that begin inside its box while it and its ancestors are visible.
class ScrollView : public Layer {
  public:
    enum class Direction { Horizontal, Vertical };

    // The scrolling rules: the finger must travel this far before the content follows it; an offset past
    // an end moves at this fraction of the finger; a drag ending out of range slides back in this time; a
    // flick needs this speed (units a second, measured over the last move) and loses speed by this factor
    // every 1/60 second; it stops below the stopping speed; a finger held still this long before lifting
    // throws nothing.
    static constexpr float kDragThreshold = 7.0f;
    static constexpr float kOvershootRate = 0.5f;
    static constexpr float kBounceDuration = 0.2f;
    static constexpr float kFlickMinSpeed = 100.0f;
    static constexpr float kDecelerationPerFrame = 0.9f;
    static constexpr float kStopSpeed = 10.0f;
    static constexpr float kHeldStillTime = 0.1f;
    // The tags of the container's slide action (setContentOffsetInDuration: a finger does not stop it) and
    // of its bounce back into range (a finger catches it).
    static constexpr int kSlideActionTag = 0x5C0F;
    static constexpr int kBounceActionTag = 0x5C10;

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);
    ~ScrollView() override;
    const char* getTypeName() const override { return "ScrollView"; }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clipping = clipping; }
    bool isClippingToBounds() const { return _clipping; }

    // The view's own content size is its view size; the scrolled content's size is the container's.
    const Size& getViewSize() const { return _viewSize; }
    void setViewSize(const Size& size);
    Node* getContainer() const { return _container; }
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    // Shows the offset at once (no clamping: an offset out of range stays until the next drag).
    void setContentOffset(const Vec2& offset);
    // Slides there: the container runs a move (tag kSlideActionTag) for `duration`. The slide runs to its
    // end under a finger: moves meanwhile do not scroll, and a touch that lands on it is no tap.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    bool isSliding() const;
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The container runs an action (a slide or a bounce), or a flick is decelerating.
    bool isScrolling() const;
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }

    // The view's box in world space, and whether the point lies inside it.
    Rect getViewRectInWorld() const;
    bool isInsideView(const Vec2& worldPoint) const;
    // The view and every ancestor are visible.
    bool isVisibleInTree() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  public:
    ScrollView() = default;

  protected:
    // Called whenever the content offset has changed, however it changed (drag, flick, slide).
    virtual void onContentOffsetChanged();
    // Notices an offset moved by an action since the last look.
    void syncContentOffset();

  private:
    Vec2 alongAxis(const Vec2& v) const;
    Vec2 withOvershoot(const Vec2& offset) const;
    Vec2 clampedOffset(const Vec2& offset) const;
    void settle();
    void stopScrolling();
    void moveContentTo(const Vec2& offset, float duration, int tag);

    Size _viewSize;
    Node* _container = nullptr;
    Direction _direction = Direction::Vertical;
    ScrollViewDelegate* _delegate = nullptr;
    bool _bounceable = true;
    bool _clipping = true;
    bool _dragging = false;
    bool _touchMoved = false;
    Vec2 _touchStart;    // in the view's space
    Vec2 _offsetAtTouch; // content offset at touch-down
    Vec2 _lastTouch;     // in the view's space
    double _lastMoveTime = 0;
    Vec2 _velocity; // units a second along the axis
    bool _decelerating = false;
    Vec2 _seenOffset;
};

} // namespace engine
