/*
 * Forwards touches to the current scene's menu and answers the back key with an alert.
 */
#include "scenes/BareRoomMediator.h"

#include "app/ADManager.h"
#include "engine/events/Touch.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLayer.h"

using namespace engine;

BareRoomMediator* BareRoomMediator::create() {
    return createAutoreleased<BareRoomMediator>();
}

bool BareRoomMediator::onTouchBegan(Touch* touch, Event*) {
    GameScene* scene = GameScene::gameScene;
    // Without a current scene or menu the touch is declined; otherwise the menu's own result
    // decides whether it is claimed.
    if (!scene || !scene->getMenuLayer())
        return false;
    return scene->getMenuLayer()->menuButton(touch, false, scene->isPrevButton(), scene->isNextButton());
}

void BareRoomMediator::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::BACK)
        ADManager::showAlert();
}
