/*
 * Assembles a room from background, girl, tool mediator and menu, and moves between the rooms.
 * Dress-up and show share one scene: a white flash hides the change, with the swap at its midpoint
 * and the clean-up at its end. The magic-wand room is a separate scene reached by a slide. The
 * room index is static and must be set before a scene is built, since the layers read it during
 * construction.
 */
#include "scenes/GameScene.h"

#include "app/ADManager.h"
#include "app/GameSoundManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameBGLayer.h"
#include "scenes/GameMain.h"
#include "scenes/MenuLayer.h"
#include "scenes/PlaySceneHost.h"
#include "scenes/RoomTable.h"
#include "scenes/WhiteLayer.h"
#include "toolkit/GameOther.h"
#include "toolkit/LayerListeners.h"

using namespace engine;

int GameScene::_houseIndex = HOUSE_MASK;
bool GameScene::isrefresh = false;
GameMain* GameScene::gameMediator = nullptr;
GameScene* GameScene::gameScene = nullptr;
float GameScene::menuOffY = 0.0f;
// Puts the shared statics back to their initial values, so nothing points at a destroyed scene
// after a reset.
static const GameStatics::Join joinGameScene([] {
    GameScene::_houseIndex = HOUSE_MASK;
    GameScene::isrefresh = false;
    GameScene::gameMediator = nullptr;
    GameScene::gameScene = nullptr;
    GameScene::menuOffY = 0.0f;
});

// Runs the hook installation during static initialisation; the comma expression only supplies a
// value for the constant.
[[maybe_unused]] static const bool hooksInstalled = (installPlaySceneHooks(), true);

namespace {
constexpr int kWhiteLayerTag = 1001;
constexpr int kFirefliesTag = 1002;
constexpr int kShowBackgroundTag = 100;
} // namespace

Scene* GameScene::createScene(int houseIndex, bool refresh) {
    // Both statics are written before create, because init builds the whole room from them.
    _houseIndex = houseIndex;
    isrefresh = refresh;
    GameScene* layer = create();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    return createAutoreleased<GameScene>();
}

GameScene::~GameScene() {
    // During a scene change the next scene is built while this one is alive, so the slot is
    // cleared only if it still holds this scene.
    if (gameScene == this)
        gameScene = nullptr;
    // The next scene's girl layer may already hold the slot.
    if (gameMediator && gameMediator->getParent() == this)
        gameMediator = nullptr;
}

bool GameScene::init() {
    if (!Layer::init())
        return false;
    initRoomContent();
    return true;
}

void GameScene::onEnter() {
    LayerListeners::listenToTouchBegan(this);
    Node::onEnter();
}

void GameScene::onExit() {
    Node::onExit();
}

bool GameScene::onTouchBegan(Touch*, Event*) {
    return false;
}

void GameScene::initRoomContent() {
    // Children are added from back to front: background, girl, whatever the room's mediator adds,
    // then the menu on top.
    _bgLayer = GameBGLayer::create(_houseIndex);
    addChild(_bgLayer);
    gameMediator = GameMain::create();
    addChild(gameMediator);

    const RoomRow& room = roomRow(_houseIndex);
    // Called once the background and girl exist, so the mediator can use them. gameScene is not
    // yet set to this scene at that point.
    if (room.addMediator)
        room.addMediator(this, isrefresh);
    if (room.girlSways) {
        Node* girl = GameMain::gameMainInstance->_girlNode;
        // The zero vector means not recorded yet; the position is kept so onDressUpMidpoint can
        // put the girl back after the show.
        if (_girlPos == Vec2(0, 0) && girl)
            _girlPos = girl->getPosition();
        float s = gameMediator->getScale();
        // Sways the whole mediator layer, not the girl node, so _girlPos stays valid. At scale 1
        // it sinks 40 units in 1.5 seconds and rises 40 again, leaving no drift.
        gameMediator->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(1.5f, Vec2(0, -40.0f * s)), MoveBy::create(1.5f, Vec2(0, 40.0f * s)))));
    }
    createMenuLayer(room.prev, room.next);
    // Must follow createMenuLayer, so that this scene's menu exists before its button picture is
    // replaced.
    if (room.prevPicture && MenuLayer::_backMenuSprite)
        MenuLayer::_backMenuSprite->setTexture(room.prevPicture);
    gameScene = this;
}

void GameScene::createMenuLayer(bool prev, bool next) {
    _isPrevButton = prev;
    _isNextButton = next;
    _menuLayer = MenuLayer::create();
    addChild(_menuLayer);
    // Called with no touch, to set up the buttons from the two flags; BareRoomMediator later
    // passes the same flags with real touches.
    _menuLayer->menuButton(nullptr, false, prev, next);
}

void GameScene::moveMenuTo(float y) {
    if (_menuLayer)
        _menuLayer->setPositionY(y);
}

bool GameScene::whiteFlash(std::function<void()> midpoint, std::function<void()> end) {
    // A flash still on stage refuses a new one, and neither callback of the refused call runs.
    // This stops a double tap from starting the room change twice.
    if (getChildByTag(kWhiteLayerTag))
        return false;
    LayerColor* white = WhiteLayer::create();
    white->setTag(kWhiteLayerTag);
    addChild(white);
    white->setOpacity(0);
    // The midpoint runs after 0.5 seconds, when the white is opaque and hides the swap; the end
    // runs after 1 second. The layer is not removed here: the end callback must do it, or later
    // flashes stay refused.
    white->runAction(Sequence::create(FadeIn::create(0.5f), CallFunc::create(std::move(midpoint)),
                                      FadeOut::create(0.5f), CallFunc::create(std::move(end))));
    return true;
}

void GameScene::showRoom() {
    whiteFlash([this] { onShowMidpoint(); }, [this] { onShowEnd(); });
}

void GameScene::makeupRoom() {
    whiteFlash([this] { onDressUpMidpoint(); }, [this] { onDressUpEnd(); });
}

void GameScene::onShowMidpoint() {
    GameSoundManager::getInstance()->playBgSound("bg_show.mp3");
    GameOther::starEffect(_bgLayer);
    // Only the index changes, as the scene is kept; code that reads it from now on sees the show
    // room.
    _houseIndex = HOUSE_SHOW;
    if (Node* show = _bgLayer->getChildByTag(kShowBackgroundTag))
        show->setVisible(true);
    // The callbacks belong to the dress-up row, because its mediator stays on stage during the
    // show.
    roomRow(HOUSE_DRESSUP).showStarts();
    if (MenuLayer::backMenuSprite)
        MenuLayer::backMenuSprite->setVisible(false);
    if (MenuLayer::_backMenuSprite) {
        // Saved before the button moves into the place of the one just hidden, so that
        // onDressUpMidpoint can restore it.
        _backMenuPos = MenuLayer::_backMenuSprite->getPosition();
        if (MenuLayer::backMenuSprite)
            MenuLayer::_backMenuSprite->setPosition(MenuLayer::backMenuSprite->getPosition());
    }
    // Half a second is the length of the fade-out, so the advert comes as the flash ends. The
    // action runs on the scene because the white layer is removed about then.
    runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { ADManager::showCBInterstial(); })));
}

void GameScene::onShowEnd() {
    removeChildByTag(kWhiteLayerTag);
    if (ParticleSystem* fireflies = ParticleSystem::create("yinghuochong.plist")) {
        addChild(fireflies);
        fireflies->setPosition(0, 0);
        fireflies->setScale(GameOther::getWindowSmallScale());
        // The tag is how onDressUpEnd finds the fireflies again; they are added only after the
        // flash is over.
        fireflies->setTag(kFirefliesTag);
    }
}

// Undoes onShowMidpoint step by step under the white: music, star effect, room index, background,
// girl and buttons.
void GameScene::onDressUpMidpoint() {
    GameSoundManager::getInstance()->playBgSound("bg_makeup.mp3");
    GameOther::clearEffect();
    _houseIndex = HOUSE_DRESSUP;
    if (Node* show = _bgLayer->getChildByTag(kShowBackgroundTag))
        show->setVisible(false);
    roomRow(HOUSE_DRESSUP).showEnds();
    // The girl returns to the place recorded when the room was built, wherever the show left her.
    if (GameMain::gameMainInstance && GameMain::gameMainInstance->_girlNode)
        GameMain::gameMainInstance->_girlNode->setPosition(_girlPos);
    if (MenuLayer::backMenuSprite)
        MenuLayer::backMenuSprite->setVisible(true);
    if (MenuLayer::_backMenuSprite)
        MenuLayer::_backMenuSprite->setPosition(_backMenuPos);
}

void GameScene::onDressUpEnd() {
    // Frees the tag for the next flash, then drops the fireflies, which therefore stay through the
    // fade-out.
    removeChildByTag(kWhiteLayerTag);
    removeChildByTag(kFirefliesTag);
}

void GameScene::enterStickRoom(int stickIndex) {
    Director::getInstance().replaceScene(
        TransitionSlideInR::create(1.0f, createScene(HOUSE_MOFABANG, false)));
    // Comes after createScene, which has already run the room's addMediator, so the chosen stick
    // is passed to a room that has been built.
    roomRow(HOUSE_MOFABANG).enterWith(stickIndex);
}

void GameScene::leaveStickRoom() {
    GameSoundManager::getInstance()->playBgSound("bg_makeup.mp3");
    // The room's leave step runs before the dress-up scene is built, since building it overwrites
    // the shared room index and girl statics.
    roomRow(HOUSE_MOFABANG).leave();
    Director::getInstance().replaceScene(TransitionSlideInL::create(1.0f, createScene(HOUSE_DRESSUP, false)));
}
