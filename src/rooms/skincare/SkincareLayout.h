#pragma once

// The skin-care room's two layouts.
namespace SkincareLayout {

constexpr const char* GIRL = "mask.csb";
constexpr const char* PANEL = "mask_UI.csb";

} // namespace SkincareLayout
