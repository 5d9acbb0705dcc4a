/*
 * Classifies tools by node name, so the touch handling can pick a behaviour without knowing each
 * tool. The bottle table serves both bottle queries: a name counts as a bottle exactly when an
 * applicator is paired with it.
 */
#include "rooms/skincare/SkincareTools.h"
#include "toolkit/NameMatch.h"

#include <array>
#include <utility>

namespace SkincareTools {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 6> BOTTLES = {{
    {"ximiannaiping_mask", "puff1_mask"},
    {"bottle2_mask", "puff2_mask"},
    {"bottle3_mask", "puff3_mask"},
    {"bottle4_mask", "puff4_mask"},
    {"bottle5_mask", "brush_mask"},
    {"qudouye3_mask", "qudougao_mask"},
}};

using NameMatch::containsAny;

} // namespace

bool isBottle(const std::string& name) {
    return applicatorOf(name)[0] != '\0';
}

const char* applicatorOf(const std::string& name) {
    // The whole name must match. isBottle indexes the result without a null check, so an unlisted
    // name must still get a valid string.
    for (const auto& [bottle, applicator] : BOTTLES)
        if (name == bottle)
            return applicator;
    return "";
}

bool isJewel(const std::string& name) {
    return containsAny(name, {"yan_shuizuan", "zui_shuizuan", "erding", "erhuan", "ershi"});
}

bool isStillWhileDragged(const std::string& name) {
    return name == "honeyBottle_cold" || name == "Solution_cold" || name == "MilkCans_suckle";
}

bool isEyelidSticker(const std::string& name) {
    return name == "shuangyanpi_1_JQ" || name == "shuangyanpi_2_JQ";
}

} // namespace SkincareTools
