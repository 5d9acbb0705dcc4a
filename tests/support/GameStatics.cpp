#include "support/GameStatics.h"

#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "app/StartScene.h"
#include "engine/render/RenderTexture.h"
#include "scenes/GameScene.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomList.h"

namespace velvira_test {

void resetGameStatics() {
    StartScene::isSound = true;
    StartScene::_isNoStart = false;
    GameScene::_houseIndex = HOUSE_MASK;
    GameScene::isrefresh = false;
    GameScene::menuOffY = 0.0f;
    ADManager::_isRewardCacheDone = false;
    ADManager::rewardCount = 0;
    GameSoundManager* sound = GameSoundManager::getInstance();
    sound->stopAllEffect();
    sound->setIsPauseSound(false);
    GameOther::clearEffect();

    GameData* data = GameData::getInstance();
    data->setHairIndex(5);
    data->setHatIndex(0);
    data->setNecklaceIndex(0);
    data->setearringIndex(0);
    data->setDressIndex(5);
    data->setShoseIndex(0);
    data->setGuashiIndex(0);
    data->setChibangIndex(2);
    std::vector<bool> locked(GameData::kRewardFlagCount, false);
    data->sethuazhuangADVector(locked);
    for (std::vector<bool>* flags : {&data->_hairADVector, &data->_necklaceADVector, &data->_dressADVector,
                                     &data->_shoseADVector, &data->_chibangADVector})
        *flags = locked;
    data->_rewardLockSprites.clear();
    data->_huazhuangRewardNodes.clear();
    RoomList::forgetShownIcons();
    if (engine::RenderTexture* face = data->getMakeUpRender()) {
        face->release();
        data->setMakeUpRender(nullptr);
    }
    if (engine::RenderTexture* wand = data->getStickRender()) {
        wand->release();
        data->setStickRender(nullptr);
    }
}

} // namespace velvira_test
