#pragma once

#include "engine/base/Geometry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine
class MagicStick;

// Scripted runs of the real game in the magic-wand room. The game starts as the host starts it, goes to
// the dress-up room and slides into the magic-wand room with the chosen wand, as choosing a wand in the
// dress-up room does; scripts in the runner's language are then played there, headless, and between
// them the test may look at the room in-process (to aim a drop at a slot, say).
namespace wand_test {

class WandRoomRun {
  public:
    explicit WandRoomRun(int wand, std::uint32_t seed = 1);
    ~WandRoomRun();
    WandRoomRun(const WandRoomRun&) = delete;
    WandRoomRun& operator=(const WandRoomRun&) = delete;

    // Plays script lines; false with `error()` naming the bad line. Dumps are kept in order.
    bool play(const std::string& script);
    const std::string& error() const { return _error; }
    const std::vector<nlohmann::json>& dumps() const { return _dumps; }
    // Where the scripts' screenshots go.
    std::string file(const std::string& name) const;
    // Every effect the game played so far, by file name, in order.
    std::vector<std::string> effectsPlayed() const;

    MagicStick* room() const;
    // Slot k of the chosen wand's group, its centre in the window, and a touch line there.
    engine::Sprite* slot(int k) const;
    engine::Vec2 slotCentre(int k) const;
    // Script lines that pull item `item` (0 to 11) of the open rhinestone list up out of the list and drop
    // it at `drop`; the item's icon must be in view.
    std::string dragStone(int item, const engine::Vec2& drop) const;

  private:
    struct Session;
    std::unique_ptr<Session> _session;
    int _wand;
    std::string _error;
    std::vector<nlohmann::json> _dumps;
};

// "down X Y", "move X Y" ... with the point written out.
std::string at(const char* command, const engine::Vec2& point);

// The first dumped node of that name, or null.
const nlohmann::json* named(const nlohmann::json& dump, const std::string& name);
// The slots of wand `wand` in a dump, in slot order, and their pictures.
std::vector<nlohmann::json> slotsOf(const nlohmann::json& dump, int wand);
std::vector<std::string> slotPictures(const nlohmann::json& dump, int wand);
// The list in the drawer, and the node its table view scrolls (null when there is none).
const nlohmann::json* drawerList(const nlohmann::json& dump);
const nlohmann::json* listContainer(const nlohmann::json& dump);
// Every dumped sprite showing `picture`.
std::vector<const nlohmann::json*> showing(const nlohmann::json& dump, const std::string& picture);

// The categories of the bar, left to right.
constexpr int kColours = 0;
constexpr int kSticks = 1;
constexpr int kPendants = 2;
constexpr int kStones = 3;

// Opens a category of the bar and waits until its drawer and list have settled.
std::string openCategory(int type);
// Swipes the open list to the left, so that its later items come into view, and lets it settle.
extern const char* const SCROLL_LIST_LEFT;

} // namespace wand_test
