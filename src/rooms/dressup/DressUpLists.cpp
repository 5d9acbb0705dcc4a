// The lists of the side panel.
#include "app/GameSoundManager.h"
#include "rooms/dressup/DressUpMediator.h"

bool DressUpMediator::initListContent(int kind) {
    GameSoundManager::getInstance()->playEffect("jump.mp3");
    _verticleCurListType = kind;
    return jiaziMoveIn();
}
