/*
 * Builds the backdrop of one room from its row in the room table. The room index is stored in a
 * static before construction, because init takes no argument and reads it from there. The finished
 * layer publishes itself as the current background.
 */
#include "scenes/GameBGLayer.h"

#include "app/GameStatics.h"
#include "scenes/GameReaderManager.h"
#include "scenes/HouseIndex.h"
#include "scenes/RoomTable.h"
#include "toolkit/LayerListeners.h"

using namespace engine;

GameBGLayer* GameBGLayer::gameBGLayer = nullptr;
int GameBGLayer::_houseIndex = HOUSE_MASK;
// Returns both statics to their starting values when the joined resets are run.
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
    // A newer background may already have taken the slot, so only the current holder clears it.
    if (gameBGLayer == this)
        gameBGLayer = nullptr;
}

bool GameBGLayer::init() {
    if (!Layer::init())
        return false;
    const RoomRow& room = roomRow(_houseIndex);
    if (room.background)
        addChild(GameReaderManager::getNodeReaderFile(room.background, "center", 1));
    if (room.showBackground) {
        if (Node* show = GameReaderManager::getNodeReaderFile(kShowBackground, "center", 1)) {
            addChild(show);
            show->setTag(100);
            // Stays hidden until GameScene finds it by tag 100 at the midpoint of the change to
            // the show.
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
