#pragma once

#include "toolkit/RoomLayout.h"

// The skin-care room's two layouts and the look-ups in them.
namespace SkincareLayout {

constexpr const char* GIRL = "mask.csb";
constexpr const char* PANEL = "mask_UI.csb";

using RoomLayout::child;
using RoomLayout::seek;
using RoomLayout::sprite;

} // namespace SkincareLayout
