#pragma once

#include "toolkit/GameDropMediator.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/PageStrip.h"

#include <string>

class MenuLayer;

// The base of the rooms whose tools lie on a page strip (skin care, makeup): the lift gesture they
// share. A touch on a tool arms the hold timer; held still it lifts the tool, a sideways move swipes the
// pages instead, and the release ends in the room's touchEnd. The rooms supply the snap of their strip
// and what their tools do.
class PagedRoomMediator : public GameDropMediator {
  public:
    // Whether the menu hears a touch while the room's own touches are off (during its intro): the
    // skin-care room turns every touch away then, the makeup room still lets the menu have it.
    enum class MenuWhileTouchesOff { Refused, Offered };

    PagedRoomMediator(int pageCount, MenuWhileTouchesOff menu) : _pageCount(pageCount), _menuWhileOff(menu) {}

    // A touch goes down: the menu's turn (before or after the check that touches are on, as the room
    // chose), then what the room shows above its pages, the strip, a tool on it, the frame.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual void decodePage(bool movedRight) = 0;
    virtual void touchEnd(engine::Touch* touch) = 0;

    // Colours the page dots for the page on show.
    void decodePageFlag();

    // The page strip: its pages, the page on show and its dots; touches stay off until its intro has
    // scrolled it to the first page.
    int _pageCount;
    int _pageIndex = 0;
    engine::Node* _pageDots = nullptr;
    bool _isTouchEnabled = false;

    // Arms the hold timer for the click target (not for the frame around the pages).
    void decodeTouch();
    // The hold timer: the click target is lifted if the finger has not moved.
    void decodeTouchTimer(float dt);
    engine::Node* decodeYingZi(engine::Node* node, bool visible);
    void onEndYingzi(engine::Node* node);

  protected:
    // Sets up the page strip of `pageCount` pages: its intro scroll and its dots, in `dots` spaced by
    // `spacing`.
    void initPages(engine::Node* strip, int pageCount, engine::Node* dots, PageStrip::DotSpacing spacing);
    // The click target becomes the dragged tool.
    virtual void pickUpClickTarget(engine::Touch* touch);
    // The room's page strip and the frame around its pages (null when missing).
    virtual engine::Node* pageStrip() const = 0;
    virtual engine::Node* pagesFrame() const = 0;
    // What the room shows above its pages takes the touch first: true when it did.
    virtual bool touchAbovePages(engine::Touch*) { return false; }
    // A tool the room never drags, only taps (its boxes and bottles).
    virtual bool isTappedOnly(const std::string& name) const = 0;
    // The room's own rules for a touched tool that may be dragged: true when the room takes the touch.
    virtual bool touchOwnTool(engine::Node* tool) = 0;
    // A swipe step, once the finger is more than `deadZone` to the side of where it went down.
    void swipePages(engine::Node* strip, int pageCount, const engine::Vec2& location, float deadZone);
    // The released tool's shadow shows again after its copy has flown back; the touch is over.
    void endWithShadowBack(engine::Node* tool, bool keepsShadow);

    // Read again by the hold timer after the touch handler has returned.
    HeldTouch _touch;
    engine::Vec2 _beginPoint;
    engine::Vec2 _lastMovePoint;
    engine::Vec2 _movePoint;
    bool _hasMoved = false;

  private:
    // A new touch: false while an earlier one is still being handled (its touch is kept for the hold
    // timer then); otherwise holds it and records where it went down.
    bool takeTouch(engine::Touch* touch);
    // Offers the touch to the scene's menu, with the scene's two menu-button flags; true when taken.
    static bool offerToMenu(engine::Touch* touch);
    // The strip itself under the finger becomes the click target.
    bool touchStrip(engine::Node* strip, const engine::Vec2& location);
    // The rules every paged room's tool follows first, then the room's own.
    bool touchTool(engine::Node* tool);
    // No tool was hit: the frame takes the touch to swipe, or the menu layer hears of it.
    bool touchFrameOrMenu(engine::Node* frame, engine::Touch* touch);

    MenuWhileTouchesOff _menuWhileOff;
};
