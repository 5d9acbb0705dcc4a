#pragma once

// The makeup room's layouts, the node the painted layers hang under and its list kinds.
namespace MakeupLayout {

constexpr const char* GIRL = "makeup.csb";
constexpr const char* PANEL = "makeup_UI1.csb";
constexpr const char* SIDE_PANEL = "makeup_UI2.csb";
// The girl's face: the captured picture and the parent of every painted layer.
constexpr const char* FACE = "face_kongbai_makeup";

// The side panel's list kinds.
constexpr int HAIR_LIST = 2;
constexpr int EARRING_LIST = 3;
constexpr int NECKLACE_LIST = 4;

} // namespace MakeupLayout
