/*
 * Builds the title screen from four layouts, animates it and leads into the first room. init()
 * loads the layouts into member nodes, and initAnimation() then searches them by name for the
 * parts to move, skipping most parts that a layout lacks. A tap on the start button sets
 * _isStarted, spins the button and calls setLoading(), which covers the screen with a picture,
 * asks for the room's pictures and soon afterwards replaces the scene. The static part hooks the
 * title into the menu, which can so return here without this class being named there.
 */
#include "app/StartScene.h"

#include "app/ADManager.h"
#include "app/GameSoundManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "paint/KeptPaint.h"
#include "scenes/GameReaderManager.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLayer.h"
#include "scenes/RoomTable.h"
#include "toolkit/GameOther.h"
#include "toolkit/LayerListeners.h"

using namespace engine;

bool StartScene::_isNoStart = false;
bool StartScene::isSound = true;
static const GameStatics::Join joinStartScene([] {
    StartScene::_isNoStart = false;
    StartScene::isSound = true;
});
// The play scenes' menu goes home to the title screen and turns its sound switch.
[[maybe_unused]] static const bool menuHooked = [] {
    // The menu gets a function that builds the title as opened from a room, and the address of
    // isSound, so both classes work on the same switch.
    MenuLayer::homeScene = [] { return StartScene::createScene(true); };
    MenuLayer::soundSwitch = &StartScene::isSound;
    return true;
}();

namespace {

// Scales the first node's x by `factor` and back, `half` seconds each way, for ever; the second node
// runs a copy. Both use the first node's scale.
void flap(Node* first, Node* second, double factor, float half) {
    // Callers pass the results of name searches straight in, so a missing node ends here and
    // neither one moves.
    if (!first || !second)
        return;
    // Read once, before the action starts, so that the return stroke ends at the layout's own
    // scale. With an x scale of 1, a factor of 0.6 and a half of 0.25, x goes to 0.6 and back to 1
    // every half second.
    float sx = first->getScaleX();
    float sy = first->getScaleY();
    auto* action = RepeatForever::create(Sequence::create(
        ScaleTo::create(half, static_cast<float>(sx * factor), sy), ScaleTo::create(half, sx, sy)));
    first->runAction(action);
    // A running action keeps the state of one target, so the second node needs its own copy.
    second->runAction(action->clone());
}

Node* child(Node* parent, const char* name) {
    return GameReaderManager::getNodeFromParent(parent, name);
}

} // namespace

StartScene* StartScene::create() {
    return createAutoreleased<StartScene>();
}

Scene* StartScene::createScene(bool fromRoom) {
    // Set before the layer is built, because init() reads it to decide whether to hide the banner.
    _isNoStart = fromRoom;
    StartScene* layer = create();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

StartScene::~StartScene() = default;

void StartScene::onEnter() {
    Layer::onEnter();
    // A game begins here: the rooms left behind have let go of their paint by now.
    KeptPaint::forget();
}

bool StartScene::init() {
    if (!Layer::init())
        return false;
    _isStarted = false;
    Director::getInstance().getTextureCache().addImage("getfree.png");
    GameSoundManager::getInstance()->playBgSound("bg_start.mp3");
    LayerListeners::listenToTouches(this);
    LayerListeners::listenToKeyReleases(this);

    Node* background = GameReaderManager::getNodeReaderFile("BG_start.csb", "center", 1);
    addChild(background);
    _playerNode = GameReaderManager::getNodeReaderFile("player.csb", "center", 0);
    addChild(_playerNode);
    _startNode = GameReaderManager::getNodeReaderFile("start.csb", "bottom", 0);
    addChild(_startNode);
    _titleNode = GameReaderManager::getNodeReaderFile("biaoti.csb", "center", 0);
    addChild(_titleNode);
    // Has to follow the loading above: it looks for its parts in _playerNode, _titleNode and
    // _startNode.
    initAnimation(background);

    AudioEngine& audio = AudioEngine::getInstance();
    for (const char* effect :
         {"mianmo.mp3", "fenpu.wav", "tiedongxi.mp3", "liftbutton.mp3", "penshui.mp3", "buttonclothes.mp3",
          "buttonup.mp3", "takephotos.mp3", "buttonup.mp3", "jianzi.mp3"})
        audio.preloadEffect(effect);
    if (_isNoStart)
        ADManager::hideBanner();
    return true;
}

void StartScene::initAnimation(Node* background) {
    if (Node* girl = child(_playerNode, "touming")) {
        // Slides to x 0 from wherever the layout placed her; the target y is her present one, so
        // the height stays.
        girl->runAction(EaseElasticOut::create(MoveTo::create(1.0f, Vec2(0, girl->getPositionY())), 0.6f));
    }
    if (Node* butterfly = child(_titleNode, "hudie1")) {
        hudieAnimation(butterfly);
        flyButterfly(butterfly, child(_titleNode, "guiji"), 3.0f);
    }
    if (Node* butterfly = child(_titleNode, "hudie2")) {
        Node* path = child(_titleNode, "guiji1");
        // The second butterfly sets off 0.3 seconds after the first and rests for 5 seconds
        // instead of 3. With flights of 8 seconds the rounds last 13 and 11 seconds, so the two do
        // not keep step.
        butterfly->runAction(
            Sequence::create(DelayTime::create(0.3f), CallFunc::create([this, butterfly, path] {
                                 hudieAnimation(butterfly);
                                 flyButterfly(butterfly, path, 5.0f);
                             })));
    }
    girlAnimation(child(_playerNode, "touming"));

    Node* begin1 = child(_startNode, "begin1_start");
    Node* begin2 = child(_startNode, "begin2_start");
    // Both parts must be there, or neither pulses; together they grow to 1.1 and shrink back in a
    // round of 2 seconds.
    if (begin1 && begin2) {
        auto* pulse =
            RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.1f), ScaleTo::create(1.0f, 1.0f)));
        begin1->runAction(pulse);
        begin2->runAction(pulse->clone());
    }
    if (ParticleSystem* fireflies = ParticleSystem::create("yinghuochong.plist")) {
        addChild(fireflies);
        fireflies->setScale(GameOther::getWindowSmallScale());
        fireflies->setPosition(0, 0);
    }
    GameOther::starEffect(background);
}

void StartScene::flyButterfly(Node* butterfly, Node* path, float rest) {
    // The spline moves relative to its start, so the path's points are turned into offsets from
    // here. With the butterfly at (100, 200), a point at (160, 260) becomes (60, 60); the leading
    // (0, 0) is the start itself.
    Vec2 home = butterfly->getPosition();
    std::vector<Vec2> points{Vec2(0, 0)};
    if (path)
        for (Node* point : path->getChildren())
            points.push_back(point->getPosition() - home);
    auto* flight = CardinalSplineBy::create(8.0f, points, 0.0f);
    flight->setTag(10);
    // The flight ends at the last point of the path. Without the jump back to home after the rest,
    // each round would start where the one before ended, and the butterfly would drift away.
    butterfly->runAction(RepeatForever::create(
        Sequence::create(flight, DelayTime::create(rest),
                         CallFunc::create([butterfly, home] { butterfly->setPosition(home); }))));
}

void StartScene::hudieAnimation(Node* butterfly) {
    flap(child(butterfly, "hydie3_start"), child(butterfly, "hydie2_start"), 0.6, 0.25f);
}

void StartScene::girlAnimation(Node* girl) {
    flap(child(girl, "girl3_start"), child(girl, "girl4_start"), 0.7, 1.5f);
}

bool StartScene::onTouchBegan(Touch*, Event*) {
    // Claims every touch, so that onTouchEnded() is called for it; the button is tested only
    // there.
    return true;
}

void StartScene::onTouchMoved(Touch*, Event*) {}

void StartScene::onTouchEnded(Touch* touch, Event*) {
    Node* button = child(_startNode, "begin2_start");
    if (!button)
        return;
    // The flag lets one tap through: further taps during the spin or the loading take the other
    // branch and cannot start a second change of scene.
    if (GameOther::getIsClickNode(button, touch->getLocation()) && !_isStarted) {
        GameSoundManager::getInstance()->playEffect("buttonup.mp3");
        _isStarted = true;
        // The loading begins only after the half-second turn, and star effects are cleared before
        // the loading picture goes up.
        button->runAction(Sequence::create(RotateBy::create(0.5f, 360.0f), CallFunc::create([this] {
                                               GameOther::clearEffect();
                                               setLoading(this, house_mask);
                                           })));
    } else {
        button->setOpacity(255);
    }
}

void StartScene::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::BACK)
        ADManager::showAlert();
}

namespace {
// Shown over the title while the first room is built.
const char* const kLoadingPicture = "loading.png";
} // namespace

void StartScene::prefetchPictures() {
    // The same four layouts that init() reads, plus the loading picture; keep the names in step,
    // or the decoding done ahead is of no use to the title.
    LayoutLoader::getInstance().prefetchPictures({"BG_start.csb", "player.csb", "start.csb", "biaoti.csb"},
                                                 {kLoadingPicture});
}

void StartScene::setLoading(Node* parent, houseType house) {
    // Taken before the room's pictures are asked for, which drops what the title asked for and did not take.
    Sprite* loading = Sprite::create(kLoadingPicture);
    // Asked for now, so decoding can go on while the loading picture is up.
    prefetchRoomPictures(house);
    Size win = Director::getInstance().getWinSize();
    loading->setPosition(win.width * 0.5f, win.height * 0.5f);
    parent->addChild(loading);
    float byWidth = win.width / 768.0f;
    float byHeight = win.height * 0.0009765625f;
    // Covers the window as the logo does, here for a base of 768 by 1024 (0.0009765625 is 1/1024):
    // 1080 by 1920 gives 1.41 and 1.875, and 1.875 is used.
    loading->setScale(byWidth > byHeight ? byWidth : byHeight);
    // The room is built inside the callback, not before it, so the 0.2 seconds give the loading
    // picture time to appear first. The house is captured by value, as this function has returned
    // by then.
    loading->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([house] {
                                            Director::getInstance().replaceScene(
                                                GameScene::createScene(static_cast<int>(house), false));
                                            GameSoundManager::getInstance()->playBgSound("bg_makeup.mp3");
                                        })));
}
