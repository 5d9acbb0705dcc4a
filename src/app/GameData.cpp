#include "app/GameData.h"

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
