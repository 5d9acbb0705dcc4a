#pragma once

#include <string>

// Names of the skin-care tools that the touch handling treats alike.
namespace SkincareTools {

// Bottles are tapped, never dragged; a tap makes their applicator hop.
bool isBottle(const std::string& name);
// The applicator lying next to a bottle on its page; empty for any other name.
const char* applicatorOf(const std::string& name);
// Jewellery is lifted at the first move.
bool isJewel(const std::string& name);
// Tools whose drag the room leaves alone while they move.
bool isStillWhileDragged(const std::string& name);
bool isEyelidSticker(const std::string& name);

} // namespace SkincareTools
