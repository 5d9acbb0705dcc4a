#pragma once

#include <functional>

namespace engine {
class Node;
}

// The panel at a room's right edge that slides in with a list and out again. Out, it stands half its
// width to the right and hidden; it moves by half its width in 0.2 s with an action tagged 99, and a
// panel running that action is moving. The rooms keep their own in/out flag and call these from their
// jiaziMoveIn and jiaziMoveOut.
namespace SidePanel {

constexpr int kSlideActionTag = 99;
constexpr float kSlideDuration = 0.2f;

bool isMoving(engine::Node* panel);
// Shows the panel and slides it in; the caller has checked that it is out and still.
void slideIn(engine::Node* panel);
// Slides the panel out, then takes the list (the area's child with tag 100) away, hides the panel and
// calls `whenOut` (may be empty).
void slideOut(engine::Node* panel, engine::Node* listArea, std::function<void()> whenOut);

} // namespace SidePanel
