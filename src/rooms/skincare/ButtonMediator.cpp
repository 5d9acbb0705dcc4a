// The room's object, its entry and exit, and the operations the touch and tool files share.
#include "rooms/skincare/ButtonMediator.h"

#include "app/ADManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "rooms/skincare/SkincareLayout.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomLayout.h"

using namespace engine;

// Shared by whichever room object is current: onRun() points it at the new panel's strip, and the
// page and patch methods read it from there. The pointer owns nothing, so it has to be null once
// its strip is gone.
Node* ButtonMediator::_node = nullptr;
static const GameStatics::Join joinSkincare([] { ButtonMediator::_node = nullptr; });

ButtonMediator* ButtonMediator::create() {
    return createAutoreleased<ButtonMediator>();
}

ButtonMediator::~ButtonMediator() {
    // The next room's strip may already hold the slot.
    if (_node && _bottomNode && _node == _bottomNode->getChildByName("page"))
        _node = nullptr;
}

// onRun() comes first because refreshClear() and the base entry then find the panel built and the
// state reset.
void ButtonMediator::onEnter() {
    onRun();
    if (_isRefresh)
        refreshClear();
    GameDropMediator::onEnter();
}

void ButtonMediator::onExit() {
    refreshClear();
    GameDropMediator::onExit();
}

// Puts the tool state back to its start, so that a stroke or a pending eye change from an earlier
// entry does not carry over. An _eyeShadowIndex of -1 stands for no eye shadow chosen yet.
void ButtonMediator::onRun() {
    _isSprayOn = _isPowderOn = _isSteamOn = false;
    _isTouchEnabled = _isEyelidStickerOn = _isMascaraPending = _isEyelinerPending = false;
    _eyeShadowIndex = -1;

    _bottomNode = GameReaderManager::getNodeReaderFile(SkincareLayout::PANEL, "bottom", 2);
    if (_bottomNode)
        addChild(_bottomNode);
    _node = RoomLayout::child(_bottomNode, "page", SkincareLayout::PANEL);

    _pageIndex = 0;
    _pageDots = nullptr;
    onInitPage();
    decodePageFlag();

    initParticleEffect();

    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                   ADManager::showBanner();
                                   ADManager::showCBInterstial();
                               })));
}

// No particle system is made here. The sprayer, powder and steam tools make theirs on the first
// move of a stroke, and a release before that must find null.
void ButtonMediator::initParticleEffect() {
    _sprayParticle = nullptr;
    _powderParticle = nullptr;
    _steamParticle = nullptr;
}

void ButtonMediator::clearMianMo() {
    if (Sprite* mask = RoomLayout::sprite(getReaderUINode(), "mianmo_kongbai", SkincareLayout::GIRL))
        mask->setTexture("mianmo_kongbai.png");
    DrawImageManager::getInstance()->initDrawImage("mianmo_kongbai.png");
}

void ButtonMediator::refreshClear() {
    clearMianMo();
}

void ButtonMediator::setZhiArrowPosition() {
    Node* lips = RoomLayout::child(getReaderUINode(), "zuichun", SkincareLayout::GIRL);
    Node* smear = RoomLayout::child(lips, "zhi_lxy", SkincareLayout::GIRL);
    if (!smear || !smear->isVisible())
        return;
    // The smear's position is in its parent's space, while the arrow is placed in the room's, so
    // the point goes through world space.
    Vec2 world = smear->getParent()->convertToWorldSpace(smear->getPosition());
    GameOther::arrowFunc(this, convertToNodeSpace(world), 0);
}

void ButtonMediator::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::BACK)
        ADManager::showAlert();
}
