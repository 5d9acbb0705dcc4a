#pragma once

// The magic-wand room's layouts: the wand floating above the bar, and the bar with its drawer.
namespace WandLayout {

constexpr const char* WAND = "mofabang.csb";
constexpr const char* PANEL = "mofabang_UI1.csb";

} // namespace WandLayout
