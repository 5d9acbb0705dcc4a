/*
 * Shows the captured picture over the play scene and passes taps on its buttons to
 * PrintScreenManager. Entering hides the banner, takes the capture and builds the screen; leaving
 * brings the banner back and asks for an interstitial. Children are added from back to front:
 * dimming layer, backdrop, panel, capture, buttons. The capture belongs to the manager and is
 * merely borrowed here.
 */
#include "scenes/PrintScreen.h"

#include "app/ADManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/platform/GLView.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "scenes/PrintScreenManager.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {
constexpr const char* kBackdrop = "print_bg.png";
constexpr const char* kPanel = "print_white.png";
constexpr const char* kClose = "print_close.png";
constexpr const char* kEmail = "print_email.png";
constexpr const char* kShare = "print_facebook.png";
constexpr const char* kSave = "print_photos.png";
} // namespace

std::vector<std::string> PrintScreen::pictures() {
    return {kBackdrop, kPanel, kClose, kEmail, kShare, kSave};
}

// The node references start cleared; a plain layer initialisation.
PrintScreen* PrintScreen::create() {
    return engine::createAutoreleased<PrintScreen>();
}

PrintScreen::~PrintScreen() = default;

// The children are built before the base class's onEnter, so they are already in place when it
// runs.
void PrintScreen::onEnter() {
    ADManager::hideBanner();
    onRun();
    GameMediator::onEnter();
}

void PrintScreen::onExit() {
    ADManager::showBanner();
    ADManager::showCBInterstial();
    GameMediator::onExit();
}

void PrintScreen::onRun() {
    Director& director = Director::getInstance();
    Size win = director.getWinSize();
    // Without a GL view the window size stands in for the frame size.
    Size frame = director.getOpenGLView() ? director.getOpenGLView()->getFrameSize() : win;

    LayerColor* dim = LayerColor::create({0, 0, 0, 255}, frame.width, frame.height);
    dim->setName("noclick");
    addChild(dim);
    dim->setOpacity(0);
    // Starts clear and stops at 122 of 255, a little under half dark, so the scene behind stays
    // visible.
    dim->runAction(FadeTo::create(0.5f, 122));

    Sprite* backdrop = Sprite::create(kBackdrop);
    backdrop->setAnchorPoint({0.5f, 0.5f});
    Size picture = backdrop->getContentSize();
    // A picture without a size would mean a division by zero; the backdrop then keeps the scale it
    // has.
    if (picture.width > 0 && picture.height > 0)
        backdrop->setScale(win.width / picture.width, win.height / picture.height);
    addChild(backdrop);
    backdrop->setPosition(win.width * 0.5f, win.height * 0.5f);
    // Window units per backdrop pixel, used below to scale the margins. A backdrop 768 wide in a
    // 384 window gives sx = 0.5, so a margin of 60 becomes 30.
    float sx = backdrop->getScaleX();
    float sy = backdrop->getScaleY();

    Sprite* panel = Sprite::create(kPanel);
    panel->setAnchorPoint({0.5f, 0.5f});
    // The scale factors are the wanted width and height themselves, which suits a picture one unit
    // square. With sx = 1 in a 768 window the panel is 708 wide, 30 free on each side.
    panel->setScale(win.width - 60 * sx, win.height - 60 * sy);
    addChild(panel);
    panel->setPosition(win.width * 0.5f, win.height * 0.5f);

    RenderTexture* capture = PrintScreenManager::getInstance()->printScreen();
    // The manager hands out the same node again for a later capture, and a node can have just one
    // parent, so it is first taken off any earlier screen.
    if (capture->getParent())
        capture->removeFromParent();
    addChild(capture);
    // Raised a little above the middle to leave room for the buttons. In a window 1024 high with
    // sy = 1 the centre is at 537, and at 0.85 scale the lower edge comes to about 102, while the
    // buttons stand on 45.
    capture->setPosition(win.width * 0.5f, win.height * 0.5f + 25 * sy);
    capture->setScale(0.85f);

    // The buttons are drawn for the 768-wide screen: smaller windows get them smaller, so that they stay
    // apart and inside the window.
    const float buttonScale = GameOther::getWindowSmallScale();

    _closeSprite = Sprite::create(kClose);
    _closeSprite->setScale(buttonScale);
    _closeSprite->setPosition(win.width - 30 * sx, win.height - 30 * sy);
    addChild(_closeSprite);

    _emailSprite = Sprite::create(kEmail);
    // The anchors differ along the row, left, middle and right, so the outer edges keep their 60 *
    // sx margin whatever the button scale.
    _emailSprite->setAnchorPoint({0, 0});
    _emailSprite->setScale(buttonScale);
    _emailSprite->setPosition(60 * sx, 45 * sy);
    addChild(_emailSprite);

    _shareSprite = Sprite::create(kShare);
    _shareSprite->setAnchorPoint({0.5f, 0});
    _shareSprite->setScale(buttonScale);
    _shareSprite->setPosition(win.width * 0.5f, 45 * sy);
    addChild(_shareSprite);

    _saveSprite = Sprite::create(kSave);
    _saveSprite->setAnchorPoint({1, 0});
    _saveSprite->setScale(buttonScale);
    _saveSprite->setPosition(win.width - 60 * sx, 45 * sy);
    addChild(_saveSprite);

    _shareSprite->setVisible(false);
}

// Tests the buttons one after another and acts on the first hit. Closing may destroy this screen,
// so no member is used after removeFromParent.
bool PrintScreen::onTouchBegan(Touch* touch, Event*) {
    Vec2 point = touch->getLocation();
    PrintScreenManager* manager = PrintScreenManager::getInstance();
    if (GameOther::getIsClickNode(_closeSprite, point))
        removeFromParent();
    else if (GameOther::getIsClickNode(_shareSprite, point))
        manager->sharePrintScreen();
    else if (GameOther::getIsClickNode(_saveSprite, point))
        manager->savePrintScreen();
    else if (GameOther::getIsClickNode(_emailSprite, point))
        manager->sendEmailPrintScreen();
    return true;
}

void PrintScreen::onTouchMoved(Touch*, Event*) {}
void PrintScreen::onTouchEnded(Touch*, Event*) {}
void PrintScreen::onTouchCancelled(Touch*, Event*) {}
