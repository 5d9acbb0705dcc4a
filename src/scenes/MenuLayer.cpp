/*
 * Builds the corner buttons of a play scene and turns the touches handed to menuButton into room
 * changes, a restart, a photo or a sound switch. A first call without a touch makes the buttons;
 * later calls test the folded-out column first, then the corner buttons. Button pointers are
 * static, so other code can tell which buttons exist, and homeMenuSprite being set is what counts
 * as an open menu. Where the next and previous buttons lead is not decided here but read from the
 * room table, by GameScene::_houseIndex.
 */
#include "scenes/MenuLayer.h"

#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameScene.h"
#include "scenes/PrintScreen.h"
#include "scenes/RoomTable.h"
#include "scenes/WhiteLayer.h"
#include "toolkit/GameOther.h"

#include <new>

using namespace engine;

Sprite* MenuLayer::XMenuSprite = nullptr;
Sprite* MenuLayer::_XMenuSprite = nullptr;
Sprite* MenuLayer::homeMenuSprite = nullptr;
Sprite* MenuLayer::soundMenuSprite = nullptr;
Sprite* MenuLayer::refreshMenuSprite = nullptr;
Sprite* MenuLayer::photoMenuSprite = nullptr;
Sprite* MenuLayer::starMenuSprite = nullptr;
Sprite* MenuLayer::backMenuSprite = nullptr;
Sprite* MenuLayer::_backMenuSprite = nullptr;
Scene* (*MenuLayer::homeScene)() = nullptr;
bool* MenuLayer::soundSwitch = nullptr;
// Gives GameStatics a function that clears the nine button pointers. homeScene and soundSwitch are
// left out of it and keep what was set in them.
static const GameStatics::Join joinMenuLayer([] {
    for (Sprite** button :
         {&MenuLayer::XMenuSprite, &MenuLayer::_XMenuSprite, &MenuLayer::homeMenuSprite,
          &MenuLayer::soundMenuSprite, &MenuLayer::refreshMenuSprite, &MenuLayer::photoMenuSprite,
          &MenuLayer::starMenuSprite, &MenuLayer::backMenuSprite, &MenuLayer::_backMenuSprite})
        *button = nullptr;
});

namespace {

void playButtonSound() {
    GameSoundManager::getInstance()->playEffect("buttonup.mp3");
}

bool hits(Node* node, const Vec2& point) {
    return GameOther::getIsClickNode(node, point);
}

// The game's sound switch; the menu's own while no title screen shares one.
bool& soundOn() {
    // Returned by reference, so that the write in toggleSound lands in whichever switch is in use.
    // This fallback starts on and outlives the single menu, so a setting made in one room still
    // holds in the next.
    static bool alone = true;
    return MenuLayer::soundSwitch ? *MenuLayer::soundSwitch : alone;
}

const char* soundPicture() {
    return soundOn() ? "anniu5.png" : "anniu6.png";
}

constexpr const char* kToggle = "anniu3.png";
constexpr const char* kToggleOpen = "anniu4.png";
constexpr const char* kNext = "anniu2.png";
constexpr const char* kPrevious = "anniu1.png";
constexpr const char* kHome = "anniu10.png";
constexpr const char* kRestart = "anniu7.png";
constexpr const char* kPhoto = "anniu8.png";
constexpr const char* kStar = "anniu9.png";

} // namespace

// The newest menu takes over the static pointers from the moment it is constructed, before it has
// a button of its own. They are therefore null until menuButton is called without a touch.
MenuLayer::MenuLayer() {
    XMenuSprite = _XMenuSprite = homeMenuSprite = soundMenuSprite = refreshMenuSprite = nullptr;
    photoMenuSprite = starMenuSprite = backMenuSprite = _backMenuSprite = nullptr;
    _winSize = Director::getInstance().getWinSize();
}

// The buttons go with this menu: none of the statics may outlive it (the title screen has no menu).
MenuLayer::~MenuLayer() {
    // When scenes change, a new menu may already have put its buttons into the statics while the
    // old one is being destroyed. The parent test clears this menu's own buttons and leaves the
    // newer ones. It works because this body runs before the base class lets go of the children.
    for (Sprite** button :
         {&XMenuSprite, &_XMenuSprite, &homeMenuSprite, &soundMenuSprite, &refreshMenuSprite,
          &photoMenuSprite, &starMenuSprite, &backMenuSprite, &_backMenuSprite})
        if (*button && (*button)->getParent() == this)
            *button = nullptr;
}

// Runs the plain layer initialisation and adds no buttons: the caller must follow with
// menuButton(nullptr, ...) before handing over a touch, as the touch path uses the toggle sprites.
MenuLayer* MenuLayer::create() {
    auto* menu = new (std::nothrow) MenuLayer();
    if (menu && menu->Layer::init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

std::vector<std::string> MenuLayer::pictures() {
    return {kToggle, kToggleOpen, kNext, kPrevious, kHome, soundPicture(), kRestart, kPhoto, kStar};
}

bool MenuLayer::onTouchBegan(Touch*, Event*) {
    return false;
}

Sprite* MenuLayer::addButton(const char* picture, float scale) {
    Sprite* button = Sprite::create(picture);
    addChild(button);
    button->setScale(scale);
    return button;
}

// Lays the buttons out from the window's edges by half their scaled size. The next and previous
// pointers stay null when their button is not wanted, and PlaySceneHost reads that as "not shown".
void MenuLayer::build(bool prev, bool next) {
    float s = GameOther::getWindowSmallScale();
    float width = _winSize.width;
    float height = _winSize.height;

    XMenuSprite = addButton(kToggle, s);
    Size toggle = XMenuSprite->getContentSize();
    // The toggle's upper edge stands 25 * s below the window's top. The corner buttons share this
    // centre height, so the row stays level even if their pictures differ in height.
    float top = height - (toggle.height / 2 + 25) * s;
    XMenuSprite->setPosition(toggle.width / 2 * s + 10, top);

    _XMenuSprite = addButton(kToggleOpen, s);
    _XMenuSprite->setPosition(_XMenuSprite->getContentSize().width / 2 * s + 10, top);
    _XMenuSprite->setVisible(false);

    if (next) {
        backMenuSprite = addButton(kNext, s);
        float w = backMenuSprite->getContentSize().width;
        backMenuSprite->setPosition(width - w / 2 * backMenuSprite->getScale() - 10, top);
    }
    if (prev) {
        _backMenuSprite = addButton(kPrevious, s);
        float w = _backMenuSprite->getContentSize().width;
        float own = _backMenuSprite->getScale();
        // With a next button present, the previous one moves one width of its own to the left. For
        // pictures 80 wide at scale 1 in a 768 window, next is centred at 768 - 40 - 10 = 718 and
        // previous at 768 - 120 - 10 = 638, so they meet at 678. Next must be built first for this
        // test to see it.
        float x = backMenuSprite ? width - 1.5f * w * own - 10 : width - w / 2 * own - 10;
        _backMenuSprite->setPosition(x, top);
    }
}

// The order of the tests matters: closeOnly lets any touch fold an open menu away, then the open
// column gets its chance, then the corner buttons, and last the toggle. A false result means that
// the touch hit nothing here and the room may use it. prev and next count just for the building
// call.
bool MenuLayer::menuButton(Touch* touch, bool closeOnly, bool prev, bool next) {
    // Taken afresh on every call, so a menu built after the banner's offset became known still
    // stands at the right height.
    setPositionY(GameScene::menuOffY);
    if (!touch) {
        build(prev, next);
        return true;
    }
    Vec2 point = touch->getLocation();
    if (closeOnly && isOpen()) {
        closeMenu();
        return true;
    }
    if (isOpen() && actOnOpenMenu(point))
        return true;
    if (!hits(XMenuSprite, point) && !hits(_XMenuSprite, point)) {
        if (hits(backMenuSprite, point)) {
            backMenuFunc(backMenuSprite);
            return true;
        }
        if (hits(_backMenuSprite, point)) {
            _backMenuFunc(_backMenuSprite);
            return true;
        }
        return false;
    }
    playButtonSound();
    if (isOpen())
        closeMenu();
    else
        openMenu();
    return true;
}

// Acts on the first button hit and reports whether there was one. The next and previous buttons
// are tested here as well, because with the menu open they must also fold the column away.
bool MenuLayer::actOnOpenMenu(const Vec2& point) {
    if (hits(homeMenuSprite, point)) {
        GameOther::clearEffect();
        playButtonSound();
        if (homeScene)
            Director::getInstance().replaceScene(homeScene());
        GameSoundManager::getInstance()->stopAllEffect();
        return true;
    }
    if (hits(soundMenuSprite, point)) {
        toggleSound();
        closeMenu();
        return true;
    }
    if (hits(refreshMenuSprite, point)) {
        GameOther::clearEffect(); // the show state's stars go with its scene
        GameData::getInstance()->initData();
        GameSoundManager::getInstance()->stopAllAllEffect();
        playButtonSound();
        // A negative restartHouse keeps the current room; zero or more moves the restart to that
        // room. With 0 in the row, for example, the game starts again in room 0. The index is
        // changed before the scene is created from it.
        if (int restart = roomRow(GameScene::_houseIndex).restartHouse; restart >= 0)
            GameScene::_houseIndex = restart;
        Director::getInstance().replaceScene(GameScene::createScene(GameScene::_houseIndex, true));
        GameSoundManager::getInstance()->stopAllEffect();
        return true;
    }
    if (hits(photoMenuSprite, point)) {
        GameSoundManager::getInstance()->playEffect("takephotos.mp3");
        // The photo screen becomes a sibling of the play layer, not its child, so it is no part of
        // the room it covers.
        if (GameScene::gameScene && GameScene::gameScene->getParent())
            GameScene::gameScene->getParent()->addChild(PrintScreen::create());
        closeMenu();
        return true;
    }
    if (hits(starMenuSprite, point)) {
        playButtonSound();
        closeMenu();
        return true;
    }
    if (hits(backMenuSprite, point)) {
        backMenuFunc(backMenuSprite);
        closeMenu();
        return true;
    }
    if (hits(_backMenuSprite, point)) {
        _backMenuFunc(_backMenuSprite);
        closeMenu();
        return true;
    }
    return false;
}

// The click is started before the volume changes. The switch is flipped before the new picture is
// chosen, since soundPicture reads it. The button is replaced, not repainted, and the new sprite
// takes the old one's place and pointer so that closeMenu can still fold it in.
void MenuLayer::toggleSound() {
    playButtonSound();
    AudioEngine& audio = AudioEngine::getInstance();
    bool& sound = soundOn();
    float volume = sound ? 0.0f : 1.0f;
    audio.setBackgroundMusicVolume(volume);
    audio.setEffectsVolume(volume);
    sound = !sound;
    Vec2 position = soundMenuSprite->getPosition();
    soundMenuSprite->removeFromParent();
    soundMenuSprite = addButton(soundPicture(), GameOther::getWindowSmallScale());
    soundMenuSprite->setPosition(position);
}

void MenuLayer::openMenu() {
    float s = GameOther::getWindowSmallScale();
    XMenuSprite->setVisible(false);
    _XMenuSprite->setVisible(true);
    // Runs while this toggle is hidden. The last step sets the absolute scale s, so repeated
    // opening does not let the relative first step add up.
    XMenuSprite->runAction(Sequence::create(ScaleBy::create(0.2f, 0.1f), ScaleTo::create(0.2f, -0.1f),
                                            ScaleTo::create(0.2f, s)));

    Size toggle = XMenuSprite->getContentSize();
    // One row of the column. With a toggle 80 high at s = 1, d is 90 and the buttons come to rest
    // 90, 180, 270 and 360 below the toggle.
    float d = toggle.height * s + 10;
    float buttonScale = _winSize.width / 768.0f;
    Vec2 from = XMenuSprite->getPosition();
    // Every button starts on the toggle and springs out from there by its own offset.
    auto foldOut = [&](const char* picture, const Vec2& by) {
        Sprite* button = addButton(picture, buttonScale);
        button->setPosition(from);
        button->runAction(EaseElasticOut::create(MoveBy::create(1.0f, by), 0.2f));
        return button;
    };
    homeMenuSprite = foldOut(kHome, {toggle.width * s + 10, 0});
    soundMenuSprite = foldOut(soundPicture(), {0, -d});
    refreshMenuSprite = foldOut(kRestart, {0, -2 * d});
    photoMenuSprite = foldOut(kPhoto, {0, -3 * d});
    starMenuSprite = foldOut(kStar, {0, -4 * d});
    starMenuSprite->setVisible(false);
}

// Folding in takes 0.2 s, and isOpen stays true until it ends, because the pointers are cleared by
// the last step and not here.
void MenuLayer::closeMenu() {
    if (!isOpen())
        return;
    XMenuSprite->setVisible(true);
    _XMenuSprite->setVisible(false);
    Vec2 home = XMenuSprite->getPosition();
    for (Sprite* button : {homeMenuSprite, soundMenuSprite, refreshMenuSprite, photoMenuSprite})
        button->runAction(MoveTo::create(0.2f, home));
    // The star button is invisible, but its action carries the clean-up for the whole column, so
    // it has to exist whenever the menu is open.
    starMenuSprite->runAction(
        Sequence::create(MoveTo::create(0.2f, home), CallFunc::create([this] {
                             // The statics are read when the slide is over, not when it begins, so
                             // a sound button exchanged in the meantime is the one removed.
                             for (Sprite** button : {&homeMenuSprite, &soundMenuSprite, &refreshMenuSprite,
                                                     &photoMenuSprite, &starMenuSprite}) {
                                 if (*button)
                                     removeChild(*button);
                                 *button = nullptr;
                             }
                         })));
}

// Without a play scene on a parent nothing happens and steps does not run. The layer is not taken
// away here: whatever follows the full white, its removal included, is up to steps.
void MenuLayer::whiteFade(FiniteTimeAction* steps) {
    if (!GameScene::gameScene || !GameScene::gameScene->getParent())
        return;
    LayerColor* white = WhiteLayer::create();
    GameScene::gameScene->getParent()->addChild(white);
    white->setOpacity(0);
    white->runAction(Sequence::create(FadeTo::create(0.5f, 255), steps));
}

// The button shrinks to nine tenths of its built scale, then the current room's nextStep does the
// moving on. A room without such a step gives just the click and the shrinking.
void MenuLayer::backMenuFunc(Node* button) {
    float s = GameOther::getWindowSmallScale();
    button->runAction(ScaleTo::create(0.2f, static_cast<float>(static_cast<double>(s) * 0.9)));
    playButtonSound();
    if (auto step = roomRow(GameScene::_houseIndex).nextStep)
        step(GameScene::gameScene, this);
}

void MenuLayer::_backMenuFunc(Node* button) {
    float s = GameOther::getWindowSmallScale();
    button->runAction(ScaleTo::create(0.2f, static_cast<float>(static_cast<double>(s) * 0.9)));
    playButtonSound();
    if (auto step = roomRow(GameScene::_houseIndex).previousStep)
        step(GameScene::gameScene, this);
}

// Enters the dress-up room as an ordinary visit, with the refresh flag off, unlike the restart
// button.
void MenuLayer::callback() {
    Director::getInstance().replaceScene(GameScene::createScene(HOUSE_DRESSUP, false));
}
