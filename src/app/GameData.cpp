/*
 * Creates the shared record on first use and puts it back to its starting values when the game's
 * statics are reset. The constructor fills in the default deployment strings and init() the unlock
 * flags; reset() repeats only the second, so strings set by applyDeployment() survive it.
 */
#include "app/GameData.h"

#include "app/GameStatics.h"
#include "engine/render/RenderTexture.h"

static const GameStatics::Join joinGameData([] { GameData::getInstance()->reset(); });

GameData::GameData() {
    applyDeployment(GameDeployment{});
}

GameData* GameData::getInstance() {
    static GameData* instance = nullptr;
    if (!instance) {
        instance = new GameData();
        instance->init();
    }
    return instance;
}

void GameData::init() {
    std::vector<bool> locked(kRewardFlagCount, false);
    sethuazhuangADVector(locked);
    _hairADVector = locked;
    _necklaceADVector = locked;
    _dressADVector = locked;
    _shoseADVector = locked;
    _chibangADVector = locked;
}

void GameData::applyDeployment(const GameDeployment& values) {
    setappurl(values.appurl);
    setbannerid(values.bannerid);
    setamobid(values.amobid);
    setcbid(values.cbid);
    setcbsig(values.cbsig);
    setmobilecoreid(values.mobilecoreid);
    setUACode(values.UACode);
}

void GameData::reset() {
    // Goes through the addresses of the two members, so that each is nulled as well as released
    // and a second reset does not release it again.
    for (engine::RenderTexture** render : {&_makeUpRender, &_stickRender})
        if (*render) {
            (*render)->release();
            *render = nullptr;
        }
    // These repeat the member initialisers in the header; change both together.
    _hairIndex = 5;
    _hatIndex = 0;
    _necklaceIndex = 0;
    _earringIndex = 0;
    _dressIndex = 5;
    _shoseIndex = 0;
    _guashiIndex = 0;
    _chibangIndex = 2;
    init();
    _rewardLockSprites.clear();
    _huazhuangRewardNodes.clear();
}
