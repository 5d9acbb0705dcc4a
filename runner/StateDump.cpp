#include "StateDump.h"

#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "app/StartScene.h"
#include "engine/audio/AudioEngine.h"
#include "scenes/GameScene.h"

namespace {

// The positions of the flags set: the items unlocked so far.
nlohmann::ordered_json unlocked(const std::vector<bool>& flags) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            list.push_back(i);
    return list;
}

nlohmann::ordered_json gameData() {
    GameData* d = GameData::getInstance();
    return {
        {"makeUpRender", d->getMakeUpRender() != nullptr},
        {"stickRender", d->getStickRender() != nullptr},
        {"hairIndex", d->getHairIndex()},
        {"hatIndex", d->getHatIndex()},
        {"necklaceIndex", d->getNecklaceIndex()},
        {"earringIndex", d->getearringIndex()},
        {"dressIndex", d->getDressIndex()},
        {"shoseIndex", d->getShoseIndex()},
        {"guashiIndex", d->getGuashiIndex()},
        {"chibangIndex", d->getChibangIndex()},
        {"appname", d->getappname()},
        {"apppicname", d->getapppicname()},
        {"appurl", d->getappurl()},
        {"bannerid", d->getbannerid()},
        {"amobid", d->getamobid()},
        {"cbid", d->getcbid()},
        {"cbsig", d->getcbsig()},
        {"mobilecoreid", d->getmobilecoreid()},
        {"UACode", d->getUACode()},
        {"rewardLockSprites", d->_rewardLockSprites.size()},
        {"huazhuangRewardNodes", d->_huazhuangRewardNodes.size()},
        {"iconTextSprites", d->_iconTextSprites.size()},
        {"listIcons", d->_listIcons.size()},
        {"huazhuangUnlocked", unlocked(d->gethuazhuangADVector())},
        {"hairUnlocked", unlocked(d->_hairADVector)},
        {"necklaceUnlocked", unlocked(d->_necklaceADVector)},
        {"dressUnlocked", unlocked(d->_dressADVector)},
        {"shoseUnlocked", unlocked(d->_shoseADVector)},
        {"chibangUnlocked", unlocked(d->_chibangADVector)},
    };
}

nlohmann::ordered_json loopEffects() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LOOP_EFFECT& effect : GameSoundManager::getInstance()->getLoopEffects())
        list.push_back({{"file", effect.name}, {"id", effect.soundId}});
    return list;
}

} // namespace

const std::vector<std::pair<std::string, StateProvider>>& stateProviders() {
    // One line per value shown.
    static const std::vector<std::pair<std::string, StateProvider>> providers = {
        {"isRewardCacheDone", [] { return ADManager::_isRewardCacheDone; }},
        {"rewardCount", [] { return ADManager::rewardCount; }},
        {"houseIndex", [] { return GameScene::_houseIndex; }},
        {"isrefresh", [] { return GameScene::isrefresh; }},
        {"menuOffY", [] { return GameScene::menuOffY; }},
        {"isSound", [] { return StartScene::isSound; }},
        {"musicVolume", [] { return engine::AudioEngine::getInstance().getBackgroundMusicVolume(); }},
        {"effectsVolume", [] { return engine::AudioEngine::getInstance().getEffectsVolume(); }},
        {"soundPaused", [] { return GameSoundManager::getInstance()->getIsPauseSound(); }},
        {"loopEffects", loopEffects},
        {"gameData", gameData},
    };
    return providers;
}

nlohmann::ordered_json dumpState() {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, provide] : stateProviders())
        state[name] = provide();
    return state;
}
