/*
 * Loads the room's girl and gives static access to her eyes and layout. init reads the room from
 * GameScene::_houseIndex, so that index must be set before create is called. The static eye
 * functions go through the current instance and do nothing when there is none, while the wings run
 * on a repeating action started at load.
 */
#include "scenes/GameMain.h"

#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "scenes/GameReaderManager.h"
#include "scenes/GameScene.h"
#include "scenes/RoomTable.h"

using namespace engine;

GameMain* GameMain::gameMainInstance = nullptr;
static const GameStatics::Join joinGameMain([] { GameMain::gameMainInstance = nullptr; });

GameMain* GameMain::create() {
    return createAutoreleased<GameMain>();
}

GameMain::~GameMain() {
    if (gameMainInstance == this)
        gameMainInstance = nullptr;
}

bool GameMain::init() {
    if (!Layer::init())
        return false;
    const RoomRow& room = roomRow(GameScene::_houseIndex);
    if (room.girlFile)
        _girlNode = GameReaderManager::getNodeReaderFile(room.girlFile, "center", room.girlPlacing);
    // A room without a girl, or one whose layout fails to load, still gets a valid mediator with a
    // null _girlNode.
    if (_girlNode) {
        addChild(_girlNode);
        if (room.wings)
            girlAnimation(GameReaderManager::getNodeFromParent(_girlNode, room.wings));
    }
    gameMainInstance = this;
    return true;
}

bool GameMain::onTouchBegan(Touch*, Event*) {
    return false;
}

void GameMain::Renwuzhengyan() {
    // The closed eyes are a separate node over the face, so hiding it opens them; a missing girl
    // or node is ignored.
    if (Node* closedEyes = GameReaderManager::getNodeFromParent(_girlNode, "biyan_mask"))
        closedEyes->setVisible(false);
}

void GameMain::RenwuBiyan() {
    if (Node* closedEyes = GameReaderManager::getNodeFromParent(_girlNode, "biyan_mask"))
        closedEyes->setVisible(true);
}

void GameMain::openGirlEyes() {
    if (gameMainInstance)
        gameMainInstance->Renwuzhengyan();
}

void GameMain::closeGirlEyes() {
    if (gameMainInstance)
        gameMainInstance->RenwuBiyan();
}

// Expects the node whose direct children are the two wings, and leaves both still if either is
// missing.
void GameMain::girlAnimation(Node* girl) {
    Node* right = GameReaderManager::getNodeFromParent(girl, "chibang_you");
    Node* left = GameReaderManager::getNodeFromParent(girl, "chibang_zuo");
    if (!right || !left)
        return;
    // The right wing's scale sets the rhythm for both: from 1.0 it narrows to 0.7 in 1.5 seconds
    // and widens back, a 3 second cycle with the height unchanged.
    float sx = right->getScaleX();
    float sy = right->getScaleY();
    auto* flap = RepeatForever::create(
        Sequence::create(ScaleTo::create(1.5f, static_cast<float>(static_cast<double>(sx) * 0.7), sy),
                         ScaleTo::create(1.5f, sx, sy)));
    right->runAction(flap);
    // Each wing needs its own action object, hence the clone. It carries the right wing's absolute
    // scales, so the left wing takes those too.
    left->runAction(flap->clone());
}
