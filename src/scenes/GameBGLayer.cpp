#include "scenes/GameBGLayer.h"

#include "app/GameStatics.h"
#include "scenes/GameReaderManager.h"
#include "scenes/HouseIndex.h"
#include "toolkit/LayerListeners.h"

using namespace engine;

GameBGLayer* GameBGLayer::gameBGLayer = nullptr;
int GameBGLayer::_houseIndex = HOUSE_MASK;
static const GameStatics::Join joinGameBGLayer([] {
    GameBGLayer::gameBGLayer = nullptr;
    GameBGLayer::_houseIndex = HOUSE_MASK;
});

GameBGLayer* GameBGLayer::create(int houseIndex) {
    _houseIndex = houseIndex;
    return create();
}

GameBGLayer* GameBGLayer::create() {
    return createAutoreleased<GameBGLayer>();
}

GameBGLayer::~GameBGLayer() {
    if (gameBGLayer == this)
        gameBGLayer = nullptr;
}

bool GameBGLayer::init() {
    if (!Layer::init())
        return false;
    const char* file = nullptr;
    switch (_houseIndex) {
    case HOUSE_MAKEUP:
    case HOUSE_MASK:
        file = "BG_mask.csb";
        break;
    case HOUSE_DRESSUP:
    case HOUSE_SHOW:
        file = "BG_dressup.csb";
        break;
    case HOUSE_MOFABANG:
        file = "BG_mofabang.csb";
        break;
    default:
        break;
    }
    if (file)
        addChild(GameReaderManager::getNodeReaderFile(file, "center", 1));
    if (_houseIndex == HOUSE_DRESSUP || _houseIndex == HOUSE_SHOW) {
        if (Node* show = GameReaderManager::getNodeReaderFile("BG_show.csb", "center", 1)) {
            addChild(show);
            show->setTag(100);
            show->setVisible(false);
        }
    }
    gameBGLayer = this;
    return true;
}

void GameBGLayer::onEnter() {
    LayerListeners::listenToTouchBegan(this);
    Node::onEnter();
}

void GameBGLayer::onExit() {
    Node::onExit();
}

bool GameBGLayer::onTouchBegan(Touch*, Event*) {
    return true;
}
