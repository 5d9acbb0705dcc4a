#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class Node;
}

// The panel at a room's right edge that slides in with a list and out again, with the area its lists
// are shown in. Out, it stands half its width to the right and hidden; it moves by half its width in
// 0.2 s with an action tagged 99, and a panel running that action is moving. It counts as in from the
// moment it starts sliding in until it starts sliding out.
class SidePanel {
  public:
    static constexpr int kSlideActionTag = 99;
    static constexpr float kSlideDuration = 0.2f;

    // Loads the panel from `layout` (anchored at the right edge) and attaches it; none when the layout
    // is missing (the loader has said so).
    void load(engine::Node* room, const char* layout);
    // Adds `panel` (may be null) to `room`, out, and forgets any earlier panel and list area.
    void attach(engine::Node* room, engine::Node* panel);
    // The direct child of the panel that its lists are shown in (RoomLayout::listArea).
    void findListArea(const char* name, const char* layout, const engine::Size& designed);

    engine::Node* panel() const { return _rightPanel; }
    engine::Node* listArea() const { return _listArea; }
    bool isIn() const { return _isPanelIn; }
    bool isShown() const;
    bool isMoving() const;

    // Shows the panel and slides it in; nothing when there is none, or it is in or moving.
    void slideIn();
    // Slides an in panel out, then takes the list (the area's child with tag 100) away, hides the
    // panel and calls `whenOut` (may be empty). False, doing nothing, while it is moving.
    bool slideOut(std::function<void()> whenOut);
    // A slide in caught halfway ends at once, the panel in its place, so that it can be sent out.
    void finishSlidingIn();

  private:
    engine::Node* _rightPanel = nullptr;
    engine::Node* _listArea = nullptr;
    bool _isPanelIn = false;
    float _inX = 0; // the panel's x when it is in
};
