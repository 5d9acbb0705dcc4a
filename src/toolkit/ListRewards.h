#pragma once

#include <vector>

namespace engine {
class Node;
}

// The reward locks of the rooms' item lists. An item is locked while its list position is lockable, a
// reward video is cached and its unlock flag (the game data's, by list position) is not set; a locked
// item's icon carries the badge "getfree.png".
namespace ListRewards {

bool isLocked(const std::vector<int>& lockable, const std::vector<bool>* unlocked, int position);
// A tap on a badged icon: the badge goes (every badge of the list when at most one video is cached),
// the item's flag is set when its position is lockable, and the host is asked for a video. The item
// itself is not applied.
void askForVideo(engine::Node* icon, int position, const std::vector<int>& lockable,
                 std::vector<bool>* unlocked);
// A video has been cached: badges go back on the still-locked icons of the list shown, lockable position
// by position, stopping at the first icon that already has one. The debug lines are logged under `logTag`.
void putBadgesBack(const std::vector<int>& lockable, const std::vector<bool>* unlocked, const char* logTag);

} // namespace ListRewards
