#pragma once

// The list kinds of the makeup room's side panel.
namespace MakeupLists {

constexpr int HAIR_LIST = 2;
constexpr int EARRING_LIST = 3;
constexpr int NECKLACE_LIST = 4;

} // namespace MakeupLists
