#include "scenes/GameScene.h"

int GameScene::_houseIndex = 1;
bool GameScene::isrefresh = false;
GameScene* GameScene::gameScene = nullptr;
float GameScene::menuOffY = 0.0f;

void GameScene::moveMenuTo(float y) {
    if (_menuLayer)
        _menuLayer->setPositionY(y);
}
