/*
 * Collects chosen game statics into one JSON object through a fixed table of names and reader
 * functions.
 */
#include "StateDump.h"

#include "app/ADManager.h"
#include "scenes/GameScene.h"

// The table is built once, but its functions read the statics at each call, so a dump shows their
// present values.
const std::vector<std::pair<std::string, StateProvider>>& stateProviders() {
    // One line per value shown.
    static const std::vector<std::pair<std::string, StateProvider>> providers = {
        {"isRewardCacheDone", [] { return ADManager::_isRewardCacheDone; }},
        {"rewardCount", [] { return ADManager::rewardCount; }},
        {"houseIndex", [] { return GameScene::_houseIndex; }},
        {"menuOffY", [] { return GameScene::menuOffY; }},
    };
    return providers;
}

nlohmann::ordered_json dumpState() {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, provide] : stateProviders())
        state[name] = provide();
    return state;
}
