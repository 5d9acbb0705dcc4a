// The room's object, its entry and exit, the capture of the made-up face and the back key.
#include "rooms/makeup/MakeUpMediator.h"

#include "app/ADManager.h"
#include "app/GameData.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "paint/DrawImageManager.h"
#include "paint/KeptPaint.h"
#include "rooms/makeup/MakeupLayout.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/RoomOnStage.h"

using namespace engine;

Node* MakeUpMediator::_node = nullptr;
MakeUpMediator* MakeUpMediator::makeupMediatorInstance = nullptr;
static const GameStatics::Join joinMakeUp([] { MakeUpMediator::_node = nullptr; });
static const RoomOnStage<MakeUpMediator, MakeUpMediator::makeupMediatorInstance> makeUpOnStage;

MakeUpMediator* MakeUpMediator::create() {
    return createAutoreleased<MakeUpMediator>();
}

MakeUpMediator::~MakeUpMediator() {
    // The next room's strip may already hold the slot.
    if (_node && _bottomNode && _node == _bottomNode->getChildByName("page"))
        _node = nullptr;
    makeUpOnStage.ended(this);
}

void MakeUpMediator::onEnter() {
    _isTouchEnabled = _isPageChanged = false;
    onRun();
    if (_isRefresh) {
        KeptPaint::forget();
        refresh();
    } else {
        // The face as it was left: this scene's painting surface starts from the blank files.
        KeptPaint::restore(RoomLayout::child(getReaderUINode(), MakeupLayout::FACE, MakeupLayout::GIRL));
    }
    GameDropMediator::onEnter();
}

void MakeUpMediator::onExit() {
    // The paint stays for the next visit; the surface goes with this scene.
    if (DrawImageManager* painter = DrawImageManager::existing())
        KeptPaint::keep(*painter);
    makeUpOnStage.leave();
    // The locked tools and their badges go with this scene: no other room may reach them.
    GameData* data = GameData::getInstance();
    data->_rewardLockSprites.clear();
    data->_huazhuangRewardNodes.clear();
    GameDropMediator::onExit();
}

void MakeUpMediator::onRun() {
    _necklaceRewardIndex = {4, 8};
    _hairRewardIndex = {2, 5, 8};

    _bottomNode = GameReaderManager::getNodeReaderFile(MakeupLayout::PANEL, "bottom", 2);
    if (_bottomNode)
        addChild(_bottomNode);
    _node = RoomLayout::child(_bottomNode, "page", MakeupLayout::PANEL);

    _sidePanel.load(this, MakeupLayout::SIDE_PANEL);

    _pageIndex = 0;
    _pageDots = nullptr;
    onInitPage();
    decodePageFlag();
    _sidePanel.findListArea("quyu_makeup", MakeupLayout::SIDE_PANEL, Size(164, 520));

    makeUpOnStage.enter(this);
    addJewel();
    initRewardNode();
    addRewardIcon();

    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                   ADManager::showBanner();
                                   ADManager::showAmobInterstial();
                               })));
}

void MakeUpMediator::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::BACK)
        ADManager::showAlert();
}

void MakeUpMediator::decodePrintScreenFace() {
    Sprite* face = RoomLayout::sprite(getReaderUINode(), MakeupLayout::FACE, MakeupLayout::GIRL);
    if (!face)
        return;
    const Size& size = face->getContentSize();
    RenderTexture* render =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!render)
        return;
    // Drawn at its own size with its lower-left corner at the world's origin, however the window has
    // scaled and placed the girl; the face keeps that anchor and place afterwards.
    Node* girl = face->getParent();
    Vec2 girlScale = GameOther::getNodeToParentScale(girl);
    Vec2 ownScale(face->getScaleX(), face->getScaleY());
    face->setAnchorPoint(Vec2(0, 0));
    face->setScale(ownScale.x / girlScale.x, ownScale.y / girlScale.y);
    face->setPosition(girl->convertToNodeSpace(Vec2(0, 0)));
    render->begin();
    render->visit(face);
    render->end();
    face->setScale(ownScale.x, ownScale.y);

    render->retain();
    GameData* data = GameData::getInstance();
    if (RenderTexture* old = data->getMakeUpRender())
        old->release();
    data->setMakeUpRender(render);
}
